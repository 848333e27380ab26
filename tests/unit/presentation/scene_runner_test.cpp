// The animation loop's wiring: what each frame shows, and keys pending when a scene starts.

#include "story/tower.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_run.h"

namespace pendulums::test {
namespace {

TEST(SceneRunner, EachFrameShowsTheLastStepsFourthStageInput) {
  // Scene 5 moves fast enough early on that the stage input and the advanced state, about a
  // milliradian apart, sometimes land on different pixels.
  std::vector<Item> script = scriptToPanel(5);
  appendScene(script, 300);
  auto run = std::make_unique<ScriptedRun>(std::move(script));
  auto scratch = std::make_unique<Prepared>();

  RunState last;
  bool inScene = false;
  int frames = 0, mismatches = 0, stateWouldDiffer = 0;
  run->watcher.onPhase = [&](const RunState& r) {
    inScene = r.phase == Phase::animation && r.phaseIndex == 5;
  };
  run->watcher.onStep = [&](const RunState& r) { last = r; };
  run->host.onEachRefresh = [&](const Raster& shown) {
    if (!inScene) return;
    ++frames;
    drawFrame(scratch->screen, last.work.stageState, last.drawTime, last.params, last.bobColour);
    mismatches += shown.pixels != scratch->screen.raster().pixels;
    drawFrame(scratch->screen, last.state, last.drawTime, last.params, last.bobColour);
    stateWouldDiffer += shown.pixels != scratch->screen.raster().pixels;
  };
  run->run();
  EXPECT_EQ(frames, 300);
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(stateWouldDiffer, 0) << "no frame tells the two states apart; pick another scene";
}

TEST(SceneRunner, KeyPendingAtTheStartIsReadAfterTheFirstFrame) {
  // Three presses at once in scene 3: the first ends it, the second passes panel 4, the third
  // ends scene 4 after its first frame. A pending "h" instead doubles the step after frame 1.
  struct Case {
    char third;
    int scene4Steps;
    double secondFrameDt;
  };
  for (const Case& c : {Case{'z', 3, 0}, Case{'h', 6, 0.0014}}) {
    std::vector<Item> script = scriptToPanel(3);
    const auto panelKeyPump = script.size() + 1;
    script.push_back(HeadlessHost::press(' '));
    script.insert(script.end(), 3, HeadlessHost::nothing());
    script.push_back(
        HeadlessHost::press('x'));  // queued behind the pending press, at scene 4's first poll
    auto run = std::make_unique<ScriptedRun>(std::move(script));
    run->host.burstAtRefresh = panelKeyPump + 2;
    run->host.burst = {KeyPress::character('x'), KeyPress::character('y'),
                       KeyPress::character(c.third)};
    std::vector<double> dts;
    int steps3 = 0;
    run->watcher.onStep = [&](const RunState& r) {
      if (r.phaseIndex == 3) ++steps3;
      if (r.phaseIndex == 4) dts.push_back(r.dt);
    };
    run->run();
    EXPECT_EQ(steps3, 6) << c.third;
    ASSERT_EQ(dts.size(), static_cast<std::size_t>(c.scene4Steps)) << c.third;
    if (c.scene4Steps > 3) {
      EXPECT_EQ(dts[3], c.secondFrameDt);
    }
  }
}

}  // namespace
}  // namespace pendulums::test
