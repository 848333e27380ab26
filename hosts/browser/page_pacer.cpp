/*
 * Lets a refresh run or not: a refused frame changes nothing, an accepted one moves the next due
 * time.
 */
#include "hosts/browser/page_pacer.h"

namespace pendulums {

bool PagePacer::due(std::uint64_t now) {
  const std::uint64_t early = ticksPerSecond / refreshRate / 4;
  // The margin is added to now, since next_ starts at 0 and an unsigned subtraction would wrap.
  if (now + early < next_) return false;
  next_ = pacer_.shown(now);
  return true;
}

}  // namespace pendulums
