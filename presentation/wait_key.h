#pragma once

#include "screen/screen.h"

namespace pendulums {

// Any press ends the wait, pending ones included; its value is ignored.
inline void waitKey(Screen& screen) {
  while (screen.pollKey().empty()) {
  }
}

}  // namespace pendulums
