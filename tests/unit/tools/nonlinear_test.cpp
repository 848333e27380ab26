#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sim/chain_floquet.h"
#include "sim/rk4.h"
#include "story/scene_table.h"
#include "tests/support/params.h"

namespace pendulums {
namespace {

struct Trajectory {
  bool left = false;   // some angle passed 1 radian: the pendulum fell
  double lateMax = 0;  // largest angle over the final window
};

// The verdict the stability map gives at this point of the three-rod model.
bool mapSaysStable(const ModelParams& q) {
  return computeChainFloquet(test::threeLinksLike(q)).stable;
}

// The full equations, from the given start, by the core's own integrator.
Trajectory runNonlinear(const ModelParams& p, const Triple& angles, const Triple& velocities,
                        double dt, double duration, double window) {
  PendulumState y;
  Rk4Work work;
  for (int i = 0; i < 3; ++i) {
    y[i] = angles[static_cast<std::size_t>(i)];
    y[3 + i] = velocities[static_cast<std::size_t>(i)];
  }
  Trajectory r;
  const long steps = std::lround(duration / dt);
  for (long n = 0; n < steps; ++n) {
    rk4Step(y, work, p, dt);
    const double m = std::max({std::fabs(y[0]), std::fabs(y[1]), std::fabs(y[2])});
    if (m > 1) {
      r.left = true;
      return r;
    }
    if (y[PendulumState::time] > duration - window) r.lateMax = std::max(r.lateMax, m);
  }
  return r;
}

// Well inside and well outside the stable region (scene 3's point first), the full equations
// started a small disturbance from upright settle back exactly where the map says stable.
TEST(NonlinearAgreement, SmallDisturbanceSettlesOnlyWhereStable) {
  struct Case {
    double a, w;
    bool stable;
  };
  const Triple angles{0.01, -0.015, 0.02}, velocities{0.02, 0.01, -0.03};
  for (const Case& k : {Case{0.04, 70, true}, Case{0.03, 120, true}, Case{0.065, 50, true},
                        Case{0.01, 70, false}, Case{0.02, 40, false}, Case{0.09, 70, false},
                        Case{0.085, 130, false}, Case{0, 70, false}}) {
    ModelParams p;
    p.a = k.a;
    p.w = k.w;
    SCOPED_TRACE(testing::Message() << "a " << k.a << " w " << k.w);
    ASSERT_EQ(mapSaysStable(p), k.stable);
    // 32 steps per period, 60 time units: e^(-c t / 2) is then 0.0025.
    const Trajectory r =
        runNonlinear(p, angles, velocities, 2 * std::numbers::pi / k.w / 32, 60, 2);
    if (k.stable) {
      EXPECT_FALSE(r.left);
      EXPECT_LT(r.lateMax, 0.002);
    } else {
      EXPECT_TRUE(r.left);
    }
  }
}

// Scene 8's point is linearly stable, yet from scene 8's tilt the pendulum dances for ever with
// about 0.16 radians on its widest rod: a sustained nonlinear motion beside a stable upright
// state, which the same point reaches from a third of that tilt.
TEST(NonlinearAgreement, SceneEightDanceCoexistsWithStableUpright) {
  const Scene& scene = sceneTable[8];
  ModelParams p;
  p.a = scene.a;
  p.w = scene.w;
  p.c = scene.c;
  ASSERT_TRUE(mapSaysStable(p));

  const Triple rest{0, 0, 0};
  const Trajectory dance = runNonlinear(p, *scene.angles, rest, scene.dt, 250, 50);
  EXPECT_FALSE(dance.left);
  EXPECT_GT(dance.lateMax, 0.1);
  EXPECT_LT(dance.lateMax, 0.25);

  Triple smaller = *scene.angles;
  for (double& th : smaller) th *= 0.3;
  const Trajectory settle = runNonlinear(p, smaller, rest, scene.dt, 250, 50);
  EXPECT_FALSE(settle.left);
  EXPECT_LT(settle.lateMax, 1e-4);
}

}  // namespace
}  // namespace pendulums
