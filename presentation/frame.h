#pragma once

#include <array>

#include "screen/screen.h"
#include "sim/model_params.h"
#include "sim/pendulum_state.h"

namespace pendulums {

inline constexpr float pivotRadius = 0.02f;
inline constexpr float bobRadius = 0.075f;

// One animation picture: the pivot's track, the pivot, three rods and three filled bobs, drawn
// over a cleared viewport in stacking order.
void drawFrame(Screen& screen, const PendulumState& stageState, double drawTime,
               const ModelParams& params, const std::array<int, 3>& bobColour);

}  // namespace pendulums
