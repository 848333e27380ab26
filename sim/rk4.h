#pragma once

#include "sim/model_params.h"
#include "sim/pendulum_state.h"

namespace pendulums {

// The integrator's work vectors, allocated once with the run state and reused by every step.
struct Rk4Work {
  PendulumState stageState;  // input of the current stage; after a step, that of the fourth
  PendulumState derivative;
  PendulumState k1, k2, k3;
};

// One classical Runge-Kutta step of length dt, on all seven components alike.
void rk4Step(PendulumState& y, Rk4Work& work, const ModelParams& p, double dt);

}  // namespace pendulums
