#pragma once

#include <array>
#include <span>

#include "screen/screen.h"
#include "sim/model_params.h"
#include "sim/pendulum_state.h"

namespace pendulums {

inline constexpr float pivotRadius = 0.02f;
inline constexpr float bobRadius = 0.075f;

// Where the vibrated pivot is drawn: its mean height, the vibration's amplitude and its phase
// at the picture, the pivot at y0 - a cos(phase).
struct PivotAt {
  double y0 = 0, a = 0, phase = 0;
};

// The circles' radii in world units: the presentation's, or what keeps a picture drawn at
// another scale with circles of the same pixels.
struct TowerRadii {
  float bob = bobRadius;
  float pivot = pivotRadius;
};

// The tower over a cleared viewport in stacking order: the pivot's track, the pivot, then each
// rod (absolute angles from the pivot out, length 1) and its filled bob in its colour. Draws as
// many links as there are colours.
void drawTower(Screen& screen, const PivotAt& pivot, std::span<const double> angles,
               std::span<const int> bobColour, const TowerRadii& radii = {});

// The presentation's picture: the three rods of a state, the pivot at drawTime.
void drawFrame(Screen& screen, const PendulumState& stageState, double drawTime,
               const ModelParams& params, const std::array<int, 3>& bobColour);

}  // namespace pendulums
