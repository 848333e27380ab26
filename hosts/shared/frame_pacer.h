#pragma once

#include <cstdint>

namespace pendulums {

// Refreshes a second, in the window and in the page alike.
inline constexpr int refreshRate = 60;

// Refresh n is due at start + n / rate on a tick clock, so no error accumulates; after a stall
// of more than a frame the count restarts from the refresh that ends it rather than rushing.
class FramePacer {
 public:
  FramePacer(std::uint64_t ticksPerSecond, int rate)
      : ticksPerSecond_(ticksPerSecond), rate_(rate) {}
  // Called when a refresh has been shown at `now`; returns the tick at which the next is due.
  std::uint64_t shown(std::uint64_t now);
  std::uint64_t restarts() const { return restarts_; }

 private:
  std::uint64_t due(std::uint64_t n) const { return start_ + n * ticksPerSecond_ / rate_; }

  std::uint64_t ticksPerSecond_;
  std::uint64_t rate_;
  std::uint64_t start_ = 0;
  std::uint64_t count_ = 0;  // refreshes since start_, the one at start_ being number 0
  bool started_ = false;
  std::uint64_t restarts_ = 0;
};

}  // namespace pendulums
