#pragma once

namespace pendulums {

struct ModelParams {
  double m1 = 1;  // bob masses, mass units
  double m2 = 1;
  double m3 = 1;
  double m1OverM23 = 0.5;  // m1 / (m2 + m3); the equations read only the two ratios
  double m3OverM23 = 0.5;  // m3 / (m2 + m3)
  double c = 0.2;          // damping, per time unit
  double a = 0;            // pivot vibration amplitude, rod lengths
  double w = 0;            // pivot vibration angular frequency, radians per time unit
  double y0 = 0;           // pivot mean height, world units (drawing only)
};

// Derives both ratios again after a mass has changed.
inline void deriveMassRatios(ModelParams& p) {
  double m23 = p.m2 + p.m3;
  p.m1OverM23 = p.m1 / m23;
  p.m3OverM23 = p.m3 / m23;
}

}  // namespace pendulums
