#pragma once

#include <cmath>

namespace pendulums {

// Nearest whole number, halves to the even neighbour, whatever the FPU's rounding mode.
inline double roundHalfEven(double v) {
  double down = std::floor(v);
  double rest = v - down;
  if (rest > 0.5) return down + 1.0;
  if (rest < 0.5) return down;
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

}  // namespace pendulums
