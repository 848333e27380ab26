/*
 * Expands what differs from the raster last shown into RGBA bytes, and returns one rectangle
 * around it.
 */
#include "hosts/browser/page_frame.h"

#include <algorithm>
#include <cstddef>

#include "screen/palette_expansion.h"

namespace pendulums {

Rect PageFrame::update(const Raster& raster) {
  int count = 0;
  if (wholeNext_) {
    shown_ = raster;
    changed_[0] = Rect{0, 0, Raster::width, Raster::height};
    count = 1;
    wholeNext_ = false;
  } else {
    // Compare before copying: the copy makes shown_ equal to the raster.
    count = changedRects(raster, shown_, changed_);
    copyRects(raster, changed_, count, shown_);
  }
  // Starts inside out, so the first rectangle sets all four bounds; x 10, w 5 and x 40, w 10 give
  // width 40.
  int left = Raster::width, top = Raster::height, right = 0, bottom = 0;
  for (int i = 0; i < count; ++i) {
    const Rect& r = changed_[static_cast<std::size_t>(i)];
    expandRowsAs(PixelOrder::rgbaBytes, raster, r.y, r.h, rgba_, Raster::width, palette_);
    left = std::min(left, r.x);
    top = std::min(top, r.y);
    right = std::max(right, r.x + r.w);
    bottom = std::max(bottom, r.y + r.h);
  }
  if (count == 0) return Rect{};
  return Rect{left, top, right - left, bottom - top};
}

}  // namespace pendulums
