#pragma once

#include "screen/key_queue.h"
#include "screen/pointer.h"
#include "screen/raster.h"

namespace pendulums {

// What the platform asks of the program, read after each pump of its events.
enum class HostRequest {
  none,
  interrupt,  // Ctrl+Break or Ctrl+C: the break prompt, then the end
  quit,       // window closed or a signal: end at once
};

// The whole platform seam. The screen model calls it; nothing above the screen model sees it.
class Host {
 public:
  virtual ~Host() = default;
  // Show the raster and wait until the next refresh is due.
  virtual void refresh(const Raster& raster) = 0;
  // Move the platform's pending input into the queue and say whether the run must stop.
  virtual HostRequest pumpEvents(KeyQueue& keys) = 0;
  // Give the display back as it was before the program took it.
  virtual void handBack() = 0;

  // A host with a pointer puts its events here as it pumps, already in raster pixels; whoever
  // reads the pointer takes them, and a reader that does not (the presentation) leaves them.
  PointerQueue& pointer() { return pointer_; }

 private:
  PointerQueue pointer_;
};

}  // namespace pendulums
