#pragma once

#include <cstddef>

namespace pendulums {

// The portrait's half ranges, across (the angle, radians) and up (the angular velocity, radians
// per time unit): powers of two, found afresh from the trail each refresh, or fixed so that runs
// can be compared. The address and the options carry a fixed one.
struct LabPortraitScale {
  static constexpr double least = 1.0 / 64;
  static constexpr double angleMost = 4;  // pi fits
  static constexpr double angularVelocityMost = 64;

  bool fixed = false;
  double angle = least;
  double angularVelocity = least;

  bool operator==(const LabPortraitScale&) const = default;
};

// The smallest power of two from `least` up to `most` that holds `largest`.
double portraitHalfRangeFor(double largest, double most);

// A power of two from `least` to `most`, as a fixed scale takes it.
bool isPortraitHalfRange(double v, double most);

// A power of two as the screen shows it, a fraction below 1: "1/64", "1/2", "1", "64".
void writeHalfRange(double v, char* out, std::size_t size);

}  // namespace pendulums
