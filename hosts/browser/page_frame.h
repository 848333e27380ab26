#pragma once

#include <cstdint>

#include "screen/palette.h"
#include "screen/raster.h"
#include "screen/raster_changes.h"

namespace pendulums {

// The page's side of a refresh, before the canvas: only what changed since the raster last shown
// is kept and expanded to the canvas's RGBA bytes, and the canvas copies one rectangle around it
// all: a copy onto a canvas costs more for each call than for each pixel, and a refresh's changes
// lie close together.
class PageFrame {
 public:
  // Brings the RGBA bytes up to the raster: all of it the first time and after drawWholeNext.
  // Returns the rectangle around all that changed, empty for nothing.
  Rect update(const Raster& raster);
  void drawWholeNext() { wholeNext_ = true; }
  // The colours the numbers become from the next update on, which is then drawn whole.
  void usePalette(PaletteName palette) {
    palette_ = palette;
    wholeNext_ = true;
  }
  const std::uint32_t* rgba() const { return rgba_; }

 private:
  std::uint32_t rgba_[Raster::width * Raster::height] = {};
  Raster shown_;
  ChangedRects changed_{};
  bool wholeNext_ = true;
  PaletteName palette_ = PaletteName::standard;
};

}  // namespace pendulums
