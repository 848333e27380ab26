#pragma once

namespace pendulums {

// The model measures lengths in rods, takes g = 1 and so its time unit is sqrt(L / g). A class
// measures in centimetres, seconds and hertz: these turn one into the other for a rod of L cm.
struct LabUnits {
  static constexpr double gravity = 9.81;  // metres per second squared
  double rodCentimetres = 20;

  // One model time unit, in seconds.
  double secondsPerTimeUnit() const;
  double millimetres(double rodLengths) const;
  double seconds(double modelTime) const;
  // The drive's frequency for an angular frequency w in radians per time unit.
  double hertz(double w) const;
  // A rate per time unit (damping), per second.
  double perSecond(double perTimeUnit) const;
};

}  // namespace pendulums
