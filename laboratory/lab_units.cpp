/*
 * Turns the model's lengths, times and rates into physical units, the last two through the time
 * unit that the rod's length sets.
 */
#include "laboratory/lab_units.h"

#include <cmath>
#include <numbers>

namespace pendulums {

double LabUnits::secondsPerTimeUnit() const {
  // Centimetres become metres first: 20 cm gives sqrt(0.2 / 9.81), about 0.143 s.
  return std::sqrt(rodCentimetres / 100 / gravity);
}

double LabUnits::millimetres(double rodLengths) const {
  return rodLengths * rodCentimetres * 10;
}

double LabUnits::seconds(double modelTime) const {
  return modelTime * secondsPerTimeUnit();
}

double LabUnits::hertz(double w) const {
  return w / (2 * std::numbers::pi * secondsPerTimeUnit());
}

double LabUnits::perSecond(double perTimeUnit) const {
  return perTimeUnit / secondsPerTimeUnit();
}

}  // namespace pendulums
