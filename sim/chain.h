#pragma once

#include <array>
#include <cstddef>

#include "sim/small_matrix.h"

namespace pendulums {

// A chain of `links` equal rods of length 1 hanging from a vertically vibrated pivot, with a
// point mass at the end of each rod.
struct ChainParams {
  int links = 3;  // 1 to maxLinks; other values are read as the nearest of those
  // Bob masses from the pivot out, mass units; only the first `links` are read.
  std::array<double, maxLinks> mass{1, 1, 1, 1, 1};
  double c = 0.2;  // damping, per time unit
  double a = 0;    // pivot vibration amplitude, rod lengths
  double w = 0;    // pivot vibration angular frequency, radians per time unit
  double y0 = 0;   // pivot mean height, world units (drawing only)
};

// The links the equations use: p.links held within 1..maxLinks, so that no array is read past
// its end whatever the caller sets.
int chainLinks(const ChainParams& p);

// The chain's state, and equally its derivative and the integrator's increments: every slot has
// its place whatever the number of links, and the slots of absent links stay 0.
struct ChainState {
  static constexpr int size = 2 * maxLinks + 2;
  static constexpr int timeSlot = 2 * maxLinks;
  static constexpr int phaseSlot = 2 * maxLinks + 1;
  // theta_1..theta_5 (radians from the upward vertical, positive towards +x), then
  // omega_1..omega_5 (radians per time unit), then the model time, then the pivot's phase: its
  // height is y0 - a cos(phase). The phase advances at |w| and is not w t, so that a change of
  // w carries the drive on from where it is instead of making it jump.
  std::array<double, size> v{};

  double& theta(int i) { return v[static_cast<std::size_t>(i)]; }
  double theta(int i) const { return v[static_cast<std::size_t>(i)]; }
  double& omega(int i) { return v[static_cast<std::size_t>(maxLinks + i)]; }
  double omega(int i) const { return v[static_cast<std::size_t>(maxLinks + i)]; }
  double& t() { return v[timeSlot]; }
  double t() const { return v[timeSlot]; }
  double& phase() { return v[phaseSlot]; }
  double phase() const { return v[phaseSlot]; }
};

// Time derivative of the chain. The mass matrix M_ij = mu_max(i,j) cos(theta_i - theta_j), with
// mu_i = m_i + ... + m_N, is the kinetic energy's; the damping acts on each rod's absolute
// angular velocity and is added after the solve, as in the three-rod model.
ChainState computeChainDerivative(const ChainState& s, const ChainParams& p);

// The integrator's work vectors, made once and reused by every step.
struct ChainRk4Work {
  ChainState stageState;
  ChainState derivative;
  ChainState k1, k2, k3;
};

// One classical Runge-Kutta step of length dt, staged and summed as rk4Step is.
void chainRk4Step(ChainState& y, ChainRk4Work& work, const ChainParams& p, double dt);

}  // namespace pendulums
