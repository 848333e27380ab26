#pragma once

#include "words/catalogue.h"

namespace pendulums {

// What a row of either mode's key table shows: the page's button (its id, its place among the
// mode's controls, -1 for none, and the keys it names for itself, aria-keyshortcuts) and the
// row's words in the catalogue in force.
struct KeyButton {
  const char* id = "";
  int place = -1;
  const char* keys = "";
  Catalogue::KeyWords Catalogue::Keys::*words = nullptr;
};

inline const Catalogue::KeyWords& wordsOf(const KeyButton& button) {
  return words().keys.*button.words;
}

}  // namespace pendulums
