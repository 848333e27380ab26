// What each scene's panel says the pendulum does, checked on the run itself: the real sequencer,
// scene table and animation loop, driven by a scripted headless host. Angles are never wrapped,
// so hanging is tested as cos(theta) near -1 and upright as cos(theta) near +1.
//
// Horizons come from the motion: with dt = 0.01 a frame is 0.03 time units, so 2000 frames are
// 60 time units, about six damping times (c = 0.2).

#include <algorithm>
#include <cmath>

#include "tests/support/pictures.h"
#include "tests/support/scripted_run.h"

namespace pendulums::test {
namespace {

// Angle and speed extremes over a stretch of frames.
struct Window {
  double maxAngle = 0;  // largest |theta_i|
  double minCos = 2;    // smallest cos(theta_i)
  double maxCos = -2;   // largest cos(theta_i)
  double maxSpeed = 0;  // largest |omega_i|
  void add(const PendulumState& s) {
    for (int i = 0; i < 3; ++i) {
      maxAngle = std::max(maxAngle, std::fabs(s[i]));
      minCos = std::min(minCos, std::cos(s[i]));
      maxCos = std::max(maxCos, std::cos(s[i]));
      maxSpeed = std::max(maxSpeed, std::fabs(s[i + 3]));
    }
  }
};

// Runs scene k for `frames` frames and summarises its steps in windows of `width` frames.
std::vector<Window> sceneWindows(int k, int frames, int width) {
  std::vector<Window> windows(static_cast<std::size_t>((frames + width - 1) / width));
  long step = 0;
  runScene(k, frames, [&](const RunState& r) {
    windows[static_cast<std::size_t>(step / (3L * width))].add(r.state);
    ++step;
  });
  EXPECT_EQ(step, 3L * frames);
  return windows;
}

TEST(ScenePhysics, Scene0SwingsAndSettlesHanging) {
  const auto w = sceneWindows(0, 2500, 250);
  EXPECT_GT(w.front().maxCos, 0.9);  // it starts high, rod 2 near upright
  EXPECT_LT(w.back().maxCos, -0.9999) << "not hanging after 75 time units";
  EXPECT_LT(w.back().maxSpeed, 0.01);
}

TEST(ScenePhysics, Scene1StaysExactlyUpright) {
  long steps = 0;
  bool exact = true;
  runScene(1, 1000, [&](const RunState& r) {
    for (int i = 0; i < 6; ++i) exact = exact && r.state[i] == 0.0 && r.work.stageState[i] == 0.0;
    ++steps;
  });
  EXPECT_EQ(steps, 3000);
  EXPECT_TRUE(exact) << "an angle or velocity left exact zero";
}

TEST(ScenePhysics, Scene2CollapsesAndEndsHanging) {
  const auto w = sceneWindows(2, 2500, 250);
  EXPECT_LT(w.front().minCos, 0) << "still up after 7.5 time units";
  EXPECT_LT(w.back().maxCos, -0.9999) << "not hanging after 75 time units";
}

// Scenes 3, 5 and 6 wobble away from upright, never go past horizontal, and come back.
TEST(ScenePhysics, VibratedPivotBringsScenes3And5And6BackUpright) {
  struct Case {
    int scene;
    double firstSwing;  // the wobble is at least this large
  };
  for (const Case& c : {Case{3, 0.2}, Case{5, 0.9}, Case{6, 1.3}}) {
    const auto w = sceneWindows(c.scene, 2000, 250);
    SCOPED_TRACE("scene " + std::to_string(c.scene));
    EXPECT_GT(w.front().maxAngle, c.firstSwing);
    for (const Window& x : w) EXPECT_GT(x.minCos, 0.2);
    EXPECT_LT(w.back().maxAngle, 0.01) << "not back upright after 60 time units";
    EXPECT_LT(w.back().maxSpeed, 0.05);
  }
}

TEST(ScenePhysics, Scene7FallsOverWhereScene6Recovered) {
  const auto w = sceneWindows(7, 2500, 250);
  EXPECT_LT(w.front().minCos, -0.5) << "not fallen within 7.5 time units";
  EXPECT_LT(w.back().maxCos, -0.9999) << "not hanging after 75 time units";
}

TEST(ScenePhysics, Scene8DancesAroundUpright) {
  // 90 time units: in every stretch of 7.5 the angles reach about a tenth of a radian and the
  // rods still move, and none ever leans far.
  const auto w = sceneWindows(8, 3000, 250);
  for (std::size_t i = 0; i < w.size(); ++i) {
    SCOPED_TRACE("window " + std::to_string(i));
    EXPECT_GT(w[i].maxAngle, 0.1) << "settled";
    EXPECT_LT(w[i].maxAngle, 0.25);
    EXPECT_GT(w[i].minCos, 0.95) << "falling";
    EXPECT_GT(w[i].maxSpeed, 1.0) << "settled";
  }
}

}  // namespace
}  // namespace pendulums::test
