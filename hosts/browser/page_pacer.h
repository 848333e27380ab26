#pragma once

#include <cstdint>

#include "hosts/shared/frame_pacer.h"

namespace pendulums {

// The page's pace, by the window's own pacer: the display's animation frames come at its rate,
// and a refresh runs at the first of them at which one is due. A frame early by less than a
// quarter refresh counts as on time, so that a 60 Hz display's jitter costs no refreshes.
class PagePacer {
 public:
  // performance.now()'s milliseconds, counted in microseconds.
  static constexpr std::uint64_t ticksPerSecond = 1000000;

  // Whether a refresh is due at `now`, in ticks; when it is, it counts as shown.
  bool due(std::uint64_t now);

 private:
  FramePacer pacer_{ticksPerSecond, refreshRate};
  std::uint64_t next_ = 0;
};

}  // namespace pendulums
