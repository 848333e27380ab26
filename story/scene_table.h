#pragma once

#include <array>
#include <optional>

#include "sim/model_params.h"
#include "sim/pendulum_state.h"

namespace pendulums {

using Triple = std::array<double, 3>;

// One scene's settings; an empty optional stores nothing there.
struct Scene {
  bool settingsBeforePanel;          // stored before the panel is shown, or after its key
  std::optional<Triple> angles;      // theta1..3, radians from the upward vertical
  std::optional<Triple> velocities;  // omega1..3, radians per time unit
  double a;                          // vibration amplitude, rod lengths
  double w;                          // vibration angular frequency, radians per time unit
  double c;                          // damping
  double dt;                         // Runge-Kutta step, time units
  std::optional<double> y0;          // pivot mean height, world units
};

inline constexpr int sceneCount = 10;
using SceneTable = std::array<Scene, sceneCount>;

extern const SceneTable sceneTable;

// Stores the row's values and nothing else; time, drawTime and the scene number are the
// sequencer's.
void applyScene(const Scene& row, PendulumState& state, ModelParams& params, double& dt);

}  // namespace pendulums
