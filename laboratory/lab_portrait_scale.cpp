/*
 * Half ranges found by doubling from 1/64, tested by their mantissa and printed as fractions below
 * 1.
 */
#include "laboratory/lab_portrait_scale.h"

#include <cmath>
#include <cstdio>

namespace pendulums {

double portraitHalfRangeFor(double largest, double most) {
  double s = LabPortraitScale::least;
  while (s < largest && s < most) s *= 2;
  return s;
}

bool isPortraitHalfRange(double v, double most) {
  // Negated so that a NaN, which fails both comparisons, is refused too.
  if (!(v >= LabPortraitScale::least && v <= most)) return false;
  int exponent = 0;
  // frexp's mantissa is exactly 0.5 only for a power of two: 8 is 0.5 * 2^4, 6 is 0.75 * 2^3.
  return std::frexp(v, &exponent) == 0.5;
}

void writeHalfRange(double v, char* out, std::size_t size) {
  if (v < 1) {
    std::snprintf(out, size, "1/%g", 1 / v);
  } else {
    std::snprintf(out, size, "%g", v);
  }
}

}  // namespace pendulums
