#include "hosts/browser/browser_host.h"

#include <algorithm>
#include <cstddef>

#include "hosts/browser/page_imports.h"
#include "screen/palette_expansion.h"

namespace pendulums {

// Only what changed goes to the canvas: on a text panel nothing, in a scene the rods' area. The
// page copies one rectangle around it all: a copy onto a canvas costs more for each call than for
// each pixel, and a refresh's changes lie close together.
void BrowserHost::refresh(const Raster& raster) {
  int count = 0;
  if (wholeNext_) {
    shown_ = raster;
    changed_[0] = Rect{0, 0, Raster::width, Raster::height};
    count = 1;
    wholeNext_ = false;
  } else {
    count = changedRects(raster, shown_, changed_);
    copyRects(raster, changed_, count, shown_);
  }
  int left = Raster::width, top = Raster::height, right = 0, bottom = 0;
  for (int i = 0; i < count; ++i) {
    const Rect& r = changed_[static_cast<std::size_t>(i)];
    expandRowsAs(PixelOrder::rgbaBytes, raster, r.y, r.h, rgba_, Raster::width);
    left = std::min(left, r.x);
    top = std::min(top, r.y);
    right = std::max(right, r.x + r.w);
    bottom = std::max(bottom, r.y + r.h);
  }
  if (count == 0) left = top = right = bottom = 0;
  pendulumsPresent(rgba_, left, top, right - left, bottom - top);
}

HostRequest BrowserHost::pumpEvents(KeyQueue& keys) {
  return keys_.drain(keys) ? HostRequest::interrupt : HostRequest::none;
}

// The page blanks the canvas: whatever comes next is drawn whole.
void BrowserHost::handBack() {
  wholeNext_ = true;
  pendulumsHandBack();
}

}  // namespace pendulums
