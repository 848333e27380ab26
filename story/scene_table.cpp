#include "story/scene_table.h"

namespace pendulums {

namespace {
constexpr std::nullopt_t none = std::nullopt;
}

const SceneTable sceneTable = {{
    // swinging from a tilt, pivot fixed high up
    {true, Triple{1.6, 0.1, 1.3}, none, 0, 0, 0.2, 0.01, 3.0},
    // exactly upright and at rest
    {true, none, Triple{0, 0, 0}, 0, 0, 0.2, 0.01, none},
    // upright with a tiny push and a still pivot: it collapses
    {false, none, Triple{0.002, -0.004, 0.002}, 0, 70, 0.2, 0.01, none},
    // the vibrated pivot holds it up
    {false, none, Triple{1, -2, 1}, 0.04, 70, 0.2, 0.01, none},
    // the same, slowed down
    {false, none, Triple{1, -2, 1}, 0.04, 70, 0.2, 0.0007, none},
    // twice the push, still recovers
    {false, none, Triple{2, -4, 2}, 0.04, 70, 0.2, 0.01, none},
    // another recovery
    {false, none, Triple{0.2, 0.5, 0.8}, 0.04, 70, 0.2, 0.01, none},
    // scene 6's push times 1.1: it falls
    {false, none, Triple{0.22, 0.55, 0.88}, 0.04, 70, 0.2, 0.01, none},
    // the dance around upright
    {false, Triple{0.06, -0.1, 0.04}, Triple{0, 0, 0}, 0.06, 40, 0.2, 0.01, none},
    // the dance, slowed down
    {false, Triple{0.06, -0.1, 0.04}, Triple{0, 0, 0}, 0.06, 40, 0.2, 0.0007, none},
}};

void applyScene(const Scene& row, PendulumState& state, ModelParams& params, double& dt) {
  if (row.velocities) {
    state[PendulumState::omega1] = (*row.velocities)[0];
    state[PendulumState::omega2] = (*row.velocities)[1];
    state[PendulumState::omega3] = (*row.velocities)[2];
  }
  if (row.angles) {
    state[PendulumState::theta1] = (*row.angles)[0];
    state[PendulumState::theta2] = (*row.angles)[1];
    state[PendulumState::theta3] = (*row.angles)[2];
  }
  params.a = row.a;
  params.w = row.w;
  params.c = row.c;
  dt = row.dt;
  if (row.y0) params.y0 = *row.y0;
}

}  // namespace pendulums
