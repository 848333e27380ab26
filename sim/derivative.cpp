#include "sim/derivative.h"

#include <cmath>

namespace pendulums {

// The operation order below is the model's own and must stay as written: trajectories are
// compared bit for bit.
PendulumState computeDerivative(const PendulumState& s, const ModelParams& p) {
  const double th1 = s[PendulumState::theta1], th2 = s[PendulumState::theta2],
               th3 = s[PendulumState::theta3];
  const double om1 = s[PendulumState::omega1], om2 = s[PendulumState::omega2],
               om3 = s[PendulumState::omega3];
  const double t = s[PendulumState::time];
  const double q1 = p.m1OverM23, q3 = p.m3OverM23;

  // In the frame of the pivot, whose height is y0 - a cos(wt), its upward acceleration
  // a w^2 cos(wt) adds to gravity.
  const double gEff = 1 + p.a * (p.w * p.w) * std::cos(p.w * t);

  // Angle differences in cyclic order: the third is th3 - th1.
  const double c12 = std::cos(th1 - th2), c23 = std::cos(th2 - th3), c31 = std::cos(th3 - th1);
  const double s12 = std::sin(th1 - th2), s23 = std::sin(th2 - th3), s31 = std::sin(th3 - th1);

  // Mass matrix with rows 1 and 2 divided by m2 + m3 and row 3 by m3 (not symmetric).
  const double m11 = 1 + q1, m12 = c12, m13 = q3 * c31;
  const double m21 = c12, m22 = 1, m23 = q3 * c23;
  const double m31 = c31, m32 = c23, m33 = 1;

  // Gravity enters with a plus sign: angles are measured from the upward vertical.
  const double r1 = gEff * (1 + q1) * std::sin(th1) - (om2 * om2) * s12 + q3 * (om3 * om3) * s31;
  const double r2 = gEff * std::sin(th2) + (om1 * om1) * s12 - q3 * (om3 * om3) * s23;
  const double r3 = gEff * std::sin(th3) - (om1 * om1) * s31 + (om2 * om2) * s23;

  // Cramer's rule through the adjugate; the determinant is positive for positive masses.
  const double d1 = m22 * m33 - m23 * m32;
  const double d2 = m21 * m33 - m23 * m31;
  const double d3 = m21 * m32 - m22 * m31;
  const double d4 = m12 * m33 - m13 * m32;
  const double d5 = m11 * m33 - m13 * m31;
  const double d6 = m11 * m32 - m12 * m31;
  const double d7 = m12 * m23 - m22 * m13;
  const double d8 = m11 * m23 - m13 * m21;
  const double d9 = m11 * m22 - m21 * m12;
  const double det = m11 * d1 - m21 * d4 + m31 * d7;

  const double alpha1 = (r1 * d1 - r2 * d4 + r3 * d7) / det;
  const double alpha2 = (-r1 * d2 + r2 * d5 - r3 * d8) / det;
  const double alpha3 = (r1 * d3 - r2 * d6 + r3 * d9) / det;

  PendulumState f;
  f[PendulumState::theta1] = om1;
  f[PendulumState::theta2] = om2;
  f[PendulumState::theta3] = om3;
  // Damping is added after the solve, not passed through the matrix.
  f[PendulumState::omega1] = alpha1 - p.c * om1;
  f[PendulumState::omega2] = alpha2 - p.c * om2;
  f[PendulumState::omega3] = alpha3 - p.c * om3;
  f[PendulumState::time] = 1;
  return f;
}

}  // namespace pendulums
