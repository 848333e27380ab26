#pragma once

#include <Eigen/Core>
#include <array>
#include <complex>

#include "sim/model_params.h"

// The three-rod Floquet multipliers by Eigen, written apart from the core's chain code and kept
// for the tests alone: the chain's results are held against these.
namespace pendulums::eigen_reference {

// About the upright rest state the equations of motion reduce to
//   theta'' = gEff(t) * K * theta - c * theta',   gEff(t) = 1 + a w^2 cos(w t),
// with K = M0^-1 * G: the velocity terms are quadratic and drop out, M0 is the mass matrix with
// every angle 0 and G = diag(1 + q1, 1, 1) the gravity terms' linear part.
Eigen::Matrix3d uprightStiffness(const ModelParams& p);

// The hanging pendulum's normal-mode angular frequencies, sqrt(eig(K)), slowest first. K is
// similar to a symmetric positive-definite matrix, so its eigenvalues are real and positive.
std::array<double, 3> normalModeFrequencies(const ModelParams& p);

// The classical estimate of the stable band for small a and large w: the slowest mode needs
// enough vibration to be held up (a w omegaMin > sqrt(2)), the fastest must stay below the first
// parametric resonance (a omegaMax^2 < 0.45402, where Mathieu's b1(q) = 0 at q = 2 a omegaMax^2).
struct ClassicalBand {
  double omegaMin = 0;
  double omegaMax = 0;
  double lowerA(double w) const;
  double upperA() const;
};
ClassicalBand classicalBand(const ModelParams& p);

struct FloquetResult {
  // Largest multiplier modulus; +infinity where it exceeds the double range, and for w = 0,
  // whose period is endless.
  double maxModulus = 0;
  bool stable = false;
  std::array<std::complex<double>, 6> multipliers{};  // scaled by 2^-scaleExponent
  int scaleExponent = 0;
};

// Runge-Kutta steps over one period that keep each step's phase advance small at this point.
int floquetStepsPerPeriod(const ModelParams& p);

// Monodromy matrix of the linearised equations over one period 2 pi / w by classical
// Runge-Kutta, then its eigenvalues. steps <= 0 takes floquetStepsPerPeriod. The upright state
// is stable when every multiplier has modulus below 1 (within 1e-7, the integration's accuracy,
// so that the undamped system's unit circle counts as stable); a = 0 or w = 0 is the still
// pivot and counts as unstable.
FloquetResult computeFloquet(const ModelParams& p, int steps = 0);

// The same matrix, for tests; entries scaled by 2^-scaleExponent to stay in range.
Eigen::Matrix<double, 6, 6> monodromyMatrix(const ModelParams& p, int steps, int& scaleExponent);

}  // namespace pendulums::eigen_reference
