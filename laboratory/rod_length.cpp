/*
 * Scans the ascending step table for the nearest entry strictly beyond the given length.
 */
#include "laboratory/rod_length.h"

namespace pendulums {

double nextRodLength(double centimetres, bool longer) {
  if (longer) {
    for (const double step : rodLengthSteps) {
      if (step > centimetres) return step;
    }
    return rodCentimetresMost;
  }
  double below = rodCentimetresLeast;
  // From 30, below reaches 20 before 50 breaks the loop.
  for (const double step : rodLengthSteps) {
    if (step >= centimetres) break;
    below = step;
  }
  return below;
}

}  // namespace pendulums
