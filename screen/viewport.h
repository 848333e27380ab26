#pragma once

#include "screen/raster.h"

namespace pendulums {

// The rectangle of the raster that the primitives draw into, both bounds included; the whole
// raster until one is set.
struct Viewport {
  int left = 0;
  int top = 0;
  int right = Raster::width - 1;
  int bottom = Raster::height - 1;
  bool set = false;
};

}  // namespace pendulums
