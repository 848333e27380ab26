#pragma once

#include <array>

#include "laboratory/lab_state.h"

namespace pendulums {

// The refreshes a second, as every host paces the window: what a trace's length is in seconds.
inline constexpr int labRefreshesPerSecond = 60;

// Every link's angle over the last seconds, sampled once a refresh into a fixed ring; the
// oldest samples give way.
class LabAngleTrace {
 public:
  static constexpr int length = 240;  // four seconds of refreshes

  // Empties the ring, for a reset, a scene or a new number of links.
  void clear() { start_ = size_ = 0; }
  // Once a refresh: every link's angle, within -pi..pi.
  void sample(const LabState& lab);

  int size() const { return size_; }
  int links() const { return links_; }
  // i = 0 the oldest
  double angle(int i, int link) const;

 private:
  std::array<std::array<double, maxLinks>, length> ring_{};
  int start_ = 0, size_ = 0;
  int links_ = 1;
};

}  // namespace pendulums
