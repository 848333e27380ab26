// The step has no bound: two thousand presses of "h" double it past every finite value and the
// integration diverges to non-finite numbers. The run must survive that unharmed.

#include <cmath>
#include <cstring>

#include "tests/support/pictures.h"
#include "tests/support/scripted_run.h"

namespace pendulums::test {
namespace {

// Scene 3 with `presses` presses of "h", one per frame, then a key that ends it; scene 4 then
// runs three frames. Reports scene 4's first frame and start.
struct Result {
  std::unique_ptr<Raster> nextFirstFrame;
  RunState nextStart;
  int framesOfScene3 = 0;
  bool wentNonFinite = false;
  bool surroundKept = true;
};

Result runWithPresses(int presses) {
  std::vector<Item> script = scriptToPanel(3);
  script.push_back(HeadlessHost::press(' '));
  script.insert(script.end(), static_cast<std::size_t>(presses), HeadlessHost::press('h'));
  script.push_back(HeadlessHost::press('x'));
  appendScene(script, 3);
  auto run = std::make_unique<ScriptedRun>(std::move(script));

  Result out;
  Phase phase = Phase::starting;
  int index = 0;
  bool firstOfScene4 = false;
  run->watcher.onPhase = [&](const RunState& r) {
    phase = r.phase;
    index = r.phaseIndex;
    if (phase == Phase::animation && index == 4) {
      out.nextStart = r;
      firstOfScene4 = true;
    }
  };
  run->watcher.onStep = [&](const RunState& r) {
    if (r.phaseIndex != 3) return;
    for (double v : r.state.v) out.wentNonFinite = out.wentNonFinite || !std::isfinite(v);
  };
  run->host.onEachRefresh = [&](const Raster& r) {
    if (phase == Phase::animation && index == 3) {
      ++out.framesOfScene3;
      // Every frame is checked, so a single stray pixel in any of them is caught.
      if (out.surroundKept && !surroundIntact(r)) {
        ADD_FAILURE() << "frame " << out.framesOfScene3 << ": " << surroundIntact(r).message();
        out.surroundKept = false;
      }
    }
    if (firstOfScene4) {
      out.nextFirstFrame = std::make_unique<Raster>(r);
      firstOfScene4 = false;
    }
  };
  run->run();
  EXPECT_EQ(run->host.handBacks(), 1);
  EXPECT_EQ(run->sequencer.runState().sceneNumber, 10.0);
  return out;
}

TEST(Divergence, TwoThousandDoublingsAreSurvived) {
  const Result diverged = runWithPresses(2000);
  const Result calm = runWithPresses(0);

  EXPECT_TRUE(diverged.wentNonFinite) << "the step never grew large enough to diverge";
  // Keys are still answered: the ending key was read right after the last "h".
  EXPECT_EQ(diverged.framesOfScene3, 2001);
  EXPECT_TRUE(diverged.surroundKept);

  // The next scene starts as if nothing had happened.
  EXPECT_EQ(diverged.nextStart.state.v, calm.nextStart.state.v);
  EXPECT_EQ(diverged.nextStart.dt, calm.nextStart.dt);
  EXPECT_EQ(diverged.nextStart.drawTime, 0.0);
  ASSERT_TRUE(diverged.nextFirstFrame && calm.nextFirstFrame);
  EXPECT_TRUE(samePicture(*diverged.nextFirstFrame, *calm.nextFirstFrame));
}

}  // namespace
}  // namespace pendulums::test
