/*
 * Counts refreshes from a start tick to tell when the next is due, counting anew when one comes
 * over a period late.
 */
#include "hosts/shared/frame_pacer.h"

namespace pendulums {

std::uint64_t FramePacer::shown(std::uint64_t now) {
  if (!started_) {
    started_ = true;
    start_ = now;
    count_ = 0;
  } else {
    ++count_;
    const std::uint64_t period = ticksPerSecond_ / rate_;
    if (now > due(count_) + period) {
      start_ = now;
      count_ = 0;
      ++restarts_;
    }
  }
  return due(count_ + 1);
}

}  // namespace pendulums
