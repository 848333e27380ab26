#pragma once

#include "sim/model_params.h"
#include "sim/pendulum_state.h"

namespace pendulums {

// Time derivative of the triple pendulum on a vertically vibrated pivot, with viscous damping
// on each rod's absolute angular velocity.
PendulumState computeDerivative(const PendulumState& s, const ModelParams& p);

}  // namespace pendulums
