// The speed keys double and halve the animation's speed, never the Runge-Kutta step beyond the
// scenes' own 0.01, and stay within 1/64 and 64 times the scene's own speed: no press, however
// many, can make the integration diverge or freeze it.

#include <cmath>
#include <string>

#include "story/scene_table.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_run.h"

namespace pendulums::test {
namespace {

constexpr double longestStepAllowed = 0.01;

// Filled in by the callbacks in runScene. lastDt is the step as the speed keys scale it and
// longestStep the one actually integrated, so at high speed lastDt can be the larger: 0.01 doubled
// six times is 0.64, run as more steps of 0.01.
struct SceneWatch {
  bool allFinite = true;
  double longestStep = 0;
  int mostStepsInAFrame = 0;
  double lastDt = 0;
  int framesOfScene = 0;
};

// Scene k from its panel with `keys` pressed on its first frames, one a frame, then `frames`
// quiet frames and a key that ends it.
SceneWatch runScene(int k, const std::string& keys, int quietFrames,
                    std::unique_ptr<Raster>* nextFirstFrame = nullptr,
                    RunState* nextStart = nullptr) {
  // Each item after the panel's key answers one frame's poll, so the scene shows keys +
  // quietFrames + 1 frames: 40 presses and 200 quiet frames give 241.
  std::vector<Item> script = scriptToPanel(k);
  script.push_back(HeadlessHost::press(' '));
  for (char c : keys) script.push_back(HeadlessHost::press(c));
  script.insert(script.end(), static_cast<std::size_t>(quietFrames), HeadlessHost::nothing());
  script.push_back(HeadlessHost::press('x'));
  // The last scene has no successor, so for it nextFirstFrame and nextStart are left as the caller
  // passed them.
  if (k < sceneCount - 1) appendScene(script, 3);
  auto run = std::make_unique<ScriptedRun>(std::move(script));

  SceneWatch out;
  int stepsThisFrame = 0;
  bool firstOfNext = false;
  Phase phase = Phase::starting;
  int index = 0;
  // The callbacks hold references to this function's locals, so they are set before run() and are
  // done with when it returns.
  run->watcher.onPhase = [&](const RunState& r) {
    phase = r.phase;
    index = r.phaseIndex;
    if (phase == Phase::animation && index == k + 1) {
      if (nextStart != nullptr) *nextStart = r;
      firstOfNext = true;
    }
  };
  run->watcher.onStep = [&](const RunState& r) {
    if (r.phaseIndex != k || r.phase != Phase::animation) return;
    for (double v : r.state.v) out.allFinite = out.allFinite && std::isfinite(v);
    out.longestStep = std::max(out.longestStep, r.stepLength);
    out.lastDt = r.dt;
    ++stepsThisFrame;
  };
  // A refresh comes after its frame's steps, so the count since the last refresh is that frame's
  // own; it must be reset here or the next frame would add to it.
  run->host.onEachRefresh = [&](const Raster& shown) {
    if (phase == Phase::animation && index == k) {
      ++out.framesOfScene;
      out.mostStepsInAFrame = std::max(out.mostStepsInAFrame, stepsThisFrame);
      stepsThisFrame = 0;
      if (out.framesOfScene % 50 == 0 && !surroundIntact(shown)) {
        ADD_FAILURE() << "scene " << k << " frame " << out.framesOfScene;
      }
    }
    if (firstOfNext) {
      // A copy is kept, since the raster passed in goes on to show later frames.
      if (nextFirstFrame != nullptr) *nextFirstFrame = std::make_unique<Raster>(shown);
      firstOfNext = false;
    }
  };
  run->run();
  EXPECT_EQ(run->host.handBacks(), 1);
  EXPECT_EQ(run->sequencer.runState().sceneNumber, 10.0);
  return out;
}

TEST(SpeedLimits, FortyDoublingsKeepEverySceneFiniteWithNoStepAboveTheScenesOwn) {
  for (int k = 0; k < sceneCount; ++k) {
    // Six presses reach the limit of 64 and the other 34 change nothing. Doubling is exact in
    // binary, so lastDt can be compared with EXPECT_EQ.
    const SceneWatch w = runScene(k, std::string(40, 'h'), 200);
    EXPECT_TRUE(w.allFinite) << "scene " << k;
    EXPECT_LE(w.longestStep, longestStepAllowed) << "scene " << k;
    EXPECT_LE(w.mostStepsInAFrame, 3 * 64) << "scene " << k;
    EXPECT_EQ(w.lastDt, sceneTable[static_cast<std::size_t>(k)].dt * 64) << "scene " << k;
    EXPECT_EQ(w.framesOfScene, 241) << "scene " << k << ": every press was answered";
  }
}

TEST(SpeedLimits, SixPressesBringTheScenesOwnSpeedBackFromEitherEnd) {
  for (int k : {3, 4, 8}) {
    const double own = sceneTable[static_cast<std::size_t>(k)].dt;
    // Presses beyond the limit are not stored up: 20 halvings stop at 1/64, so 6 doublings are
    // enough to return. The quiet frame lets the last press act, as a key changes only the frames
    // after its own.
    EXPECT_EQ(runScene(k, std::string(20, 'k') + std::string(6, 'h'), 1).lastDt, own) << k;
    EXPECT_EQ(runScene(k, std::string(20, 'h') + std::string(6, 'k'), 1).lastDt, own) << k;
    // A thousand halvings once froze the animation at a step of 0.
    EXPECT_EQ(runScene(k, std::string(1000, 'k'), 1).lastDt, own / 64) << k;
  }
}

TEST(SpeedLimits, TheNextSceneStartsAsIfNothingHadHappened) {
  std::unique_ptr<Raster> pressedFirst, calmFirst;
  RunState pressedStart, calmStart;
  const SceneWatch pressed = runScene(3, std::string(2000, 'h'), 0, &pressedFirst, &pressedStart);
  // 2000 quiet frames match the 2000 presses, so both runs of scene 3 last 2001 frames and differ
  // only in speed.
  runScene(3, "", 2000, &calmFirst, &calmStart);
  EXPECT_EQ(pressed.framesOfScene, 2001);
  EXPECT_TRUE(pressed.allFinite);
  EXPECT_EQ(pressedStart.state.v, calmStart.state.v);
  EXPECT_EQ(pressedStart.dt, calmStart.dt);
  EXPECT_EQ(pressedStart.speedLevel, 0);
  EXPECT_EQ(pressedStart.drawTime, 0.0);
  // Both pictures must exist before they are dereferenced below; each is set only once scene 4 has
  // shown a frame.
  ASSERT_TRUE(pressedFirst && calmFirst);
  EXPECT_TRUE(samePicture(*pressedFirst, *calmFirst));
}

}  // namespace
}  // namespace pendulums::test
