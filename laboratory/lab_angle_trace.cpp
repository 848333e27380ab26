/*
 * Keeps the link angles in a ring: sample writes the row after the newest, and angle counts from
 * start_, so index 0 stays the oldest.
 */
#include "laboratory/lab_angle_trace.h"

#include "laboratory/lab_portrait.h"

namespace pendulums {

void LabAngleTrace::sample(const LabState& lab) {
  links_ = chainLinks(lab.params);
  auto& row = ring_[static_cast<std::size_t>((start_ + size_) % length)];
  for (int k = 0; k < maxLinks; ++k) {
    row[static_cast<std::size_t>(k)] = k < links_ ? wrappedAngle(lab.state.theta(k)) : 0.0;
  }
  if (size_ < length) {
    ++size_;
  } else {
    // The full ring has just overwritten its oldest row, so the start moves past it.
    start_ = (start_ + 1) % length;
  }
}

double LabAngleTrace::angle(int i, int link) const {
  return ring_[static_cast<std::size_t>((start_ + i) % length)][static_cast<std::size_t>(link)];
}

}  // namespace pendulums
