#include "words/catalogue.h"

namespace pendulums {

const Catalogue english = {
    .breakLine = "*Break*",
    .breakReturnLine = "Hit any key to return to system",
};

const Catalogue& words() {
  return english;
}

}  // namespace pendulums
