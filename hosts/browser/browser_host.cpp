#include "hosts/browser/browser_host.h"

#include "hosts/browser/page_imports.h"

namespace pendulums {

// On a text panel nothing goes to the canvas, in a scene the rods' area.
void BrowserHost::refresh(const Raster& raster) {
  recorder_.add(raster);
  const Rect r = frame_.update(raster);
  pendulumsPresent(frame_.rgba(), r.x, r.y, r.w, r.h);
}

HostRequest BrowserHost::pumpEvents(KeyQueue& keys) {
  return keys_.drain(keys) ? HostRequest::interrupt : HostRequest::none;
}

// The page blanks the canvas: whatever comes next is drawn whole.
void BrowserHost::handBack() {
  frame_.drawWholeNext();
  pendulumsHandBack();
}

}  // namespace pendulums
