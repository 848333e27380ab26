#include "sim/rk4.h"

#include "sim/derivative.h"

namespace pendulums {

void rk4Step(PendulumState& y, Rk4Work& work, const ModelParams& p, double dt) {
  constexpr int n = PendulumState::size;
  PendulumState& s = work.stageState;
  PendulumState& f = work.derivative;
  for (int i = 0; i < n; ++i) s[i] = y[i];

  f = computeDerivative(s, p);
  for (int i = 0; i < n; ++i) {
    work.k1[i] = f[i] * dt;
    s[i] = work.k1[i] / 2 + y[i];
  }
  f = computeDerivative(s, p);
  for (int i = 0; i < n; ++i) {
    work.k2[i] = f[i] * dt;
    s[i] = work.k2[i] / 2 + y[i];
  }
  f = computeDerivative(s, p);
  for (int i = 0; i < n; ++i) {
    work.k3[i] = f[i] * dt;
    s[i] = y[i] + work.k3[i];
  }
  f = computeDerivative(s, p);
  // y + (k1 + 2 k2 + 2 k3 + k4) / 6 with k4 = f dt, grouped and ordered as the model writes it:
  // the trajectories are pinned bit for bit to this order, and any other grouping changes their
  // last bits.
  for (int i = 0; i < n; ++i) {
    y[i] = (((2 * work.k2[i] + work.k1[i]) + 2 * work.k3[i]) + f[i] * dt) / 6 + y[i];
  }
}

}  // namespace pendulums
