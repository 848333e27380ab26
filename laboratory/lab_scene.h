#pragma once

#include "sim/chain.h"

namespace pendulums {

// Scene k's vibration, damping, angles and angular velocities on the chain, time 0. A row leaves
// out what the presentation carries over from the scene before, and that is always upright and at
// rest there, so what is left out is 0. Rods beyond the scene's three start upright and at rest;
// the scene's own step and pivot height belong to the presentation and are not taken.
void loadLabScene(int k, ChainParams& params, ChainState& state);

}  // namespace pendulums
