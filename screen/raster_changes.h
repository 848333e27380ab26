#pragma once

#include <array>

#include "screen/raster.h"

namespace pendulums {

// A rectangle of pixels, columns x to x + w - 1 and rows y to y + h - 1.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The raster's rows in bands of one text row: a refresh that moves a pendulum changes a few
// narrow pieces of some of them.
inline constexpr int changeBandRows = 14;
inline constexpr int changeBands = (Raster::height + changeBandRows - 1) / changeBandRows;
using ChangedRects = std::array<Rect, changeBands>;

// The pixels in which `now` differs from `before`: each band of rows with a change, narrowed to
// the columns from its first change to its last. Returns how many rectangles it wrote.
int changedRects(const Raster& now, const Raster& before, ChangedRects& out);

// Copies the pixels of the first `count` rectangles of `changed` from `from` into `to`.
void copyRects(const Raster& from, const ChangedRects& changed, int count, Raster& to);

}  // namespace pendulums
