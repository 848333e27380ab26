// Ending the run from outside: the interrupt key's prompt and pause, and an immediate quit,
// in each phase of the presentation.

#include "tests/support/pictures.h"
#include "tests/support/scripted_run.h"

namespace pendulums::test {
namespace {

struct PhaseCase {
  const char* name;
  Phase phase;
  int index;
  std::vector<Item> script;  // up to the pump at which the interrupt or quit arrives
};

std::vector<PhaseCase> phaseCases() {
  std::vector<Item> animation = scriptToPanel(3);
  animation.push_back(HeadlessHost::press(' '));
  animation.insert(animation.end(), 4, HeadlessHost::nothing());
  std::vector<Item> closing = scriptToPanel(10);
  closing.push_back(HeadlessHost::press(' '));  // closing screen 1 passed
  return {
      {"title", Phase::title, 0, {}},
      {"panel 3", Phase::panel, 3, scriptToPanel(3)},
      {"animation 3", Phase::animation, 3, animation},
      {"closing 2", Phase::closing, 2, closing},
  };
}

struct Outcome {
  std::vector<std::pair<Phase, int>> phases;
  std::unique_ptr<Raster> pictureBefore;  // at the refresh just before the interrupt's pump
  std::unique_ptr<Raster> lastPicture;
};

Outcome runWith(ScriptedRun& run, std::uint64_t interruptPump) {
  Outcome out;
  run.watcher.onPhase = [&out](const RunState& r) {
    out.phases.push_back({r.phase, r.phaseIndex});
  };
  run.host.onEachRefresh = [&](const Raster& r) {
    if (run.host.refreshes() == interruptPump) out.pictureBefore = std::make_unique<Raster>(r);
    out.lastPicture = std::make_unique<Raster>(r);
  };
  run.run();
  return out;
}

TEST(Interrupt, PromptsPausesWaitsForOneKeyAndEndsInAnyPhase) {
  const int pause = Screen::breakPauseRefreshes;
  ASSERT_GE(pause, 20);
  ASSERT_LE(pause, 40);
  for (PhaseCase& c : phaseCases()) {
    SCOPED_TRACE(c.name);
    std::vector<Item> script = c.script;
    const std::uint64_t interruptPump = script.size() + 1;
    script.push_back(HeadlessHost::interrupt());
    // Presses made during the pause are thrown away; the first one after it ends the prompt.
    script.push_back(HeadlessHost::press('a'));
    script.push_back(HeadlessHost::press('b'));
    script.insert(script.end(), static_cast<std::size_t>(pause - 2), HeadlessHost::nothing());
    script.insert(script.end(), 5, HeadlessHost::nothing());
    script.push_back(HeadlessHost::press('z'));
    script.push_back(HeadlessHost::press('q'));  // never read: the run is over
    auto run = std::make_unique<ScriptedRun>(std::move(script));
    // Presses pending when the interrupt arrives are thrown away too.
    run->host.burstAtRefresh = interruptPump;
    run->host.burst = {KeyPress::character('p'), KeyPress::character('r')};
    const Outcome out = runWith(*run, interruptPump);

    EXPECT_EQ(run->host.handBacks(), 1);
    EXPECT_EQ(run->host.refreshesAtHandBack, interruptPump + pause + 6);
    EXPECT_EQ(run->host.refreshes(), run->host.refreshesAtHandBack) << "refreshed after the end";
    EXPECT_FALSE(run->host.scriptUsedUp());
    EXPECT_TRUE(run->screen.ended());
    // No phase follows the interrupted one but the end.
    ASSERT_GE(out.phases.size(), 2u);
    EXPECT_EQ(out.phases[out.phases.size() - 2], std::make_pair(c.phase, c.index));
    EXPECT_EQ(out.phases.back().first, Phase::ended);
    if (c.phase != Phase::closing) {
      EXPECT_LT(run->sequencer.runState().sceneNumber, 10.0);
    }

    // The two lines in white at rows 24 and 25, column 1, on the surround below the frame.
    ASSERT_TRUE(out.pictureBefore && out.lastPicture);
    Raster expected = *out.pictureBefore;
    renderText(expected, 24, 1, 15, "*Break*");
    renderText(expected, 25, 1, 15, "Hit any key to return to system");
    EXPECT_TRUE(samePicture(*out.lastPicture, expected));
  }
}

TEST(Interrupt, QuitDuringThePauseEndsAtOnceAndHandsBackOnce) {
  std::vector<Item> script = scriptToPanel(2);
  const std::uint64_t interruptPump = script.size() + 1;
  script.push_back(HeadlessHost::interrupt());
  script.insert(script.end(), 3, HeadlessHost::nothing());
  script.push_back(HeadlessHost::quit());
  script.push_back(HeadlessHost::press('q'));
  auto run = std::make_unique<ScriptedRun>(std::move(script));
  run->run();
  EXPECT_EQ(run->host.handBacks(), 1);
  EXPECT_EQ(run->host.refreshesAtHandBack, interruptPump + 4);
  EXPECT_EQ(run->host.refreshes(), interruptPump + 4);
  EXPECT_FALSE(run->host.scriptUsedUp());
}

TEST(Quit, EndsAtOnceInAnyPhase) {
  for (PhaseCase& c : phaseCases()) {
    SCOPED_TRACE(c.name);
    std::vector<Item> script = c.script;
    const std::uint64_t quitPump = script.size() + 1;
    script.push_back(HeadlessHost::quit());
    script.push_back(HeadlessHost::press('q'));
    auto run = std::make_unique<ScriptedRun>(std::move(script));
    const Outcome out = runWith(*run, quitPump);

    EXPECT_EQ(run->host.handBacks(), 1);
    EXPECT_EQ(run->host.refreshesAtHandBack, quitPump);
    EXPECT_EQ(run->host.refreshes(), quitPump);
    EXPECT_FALSE(run->host.scriptUsedUp());
    EXPECT_EQ(out.phases[out.phases.size() - 2], std::make_pair(c.phase, c.index));
    EXPECT_EQ(out.phases.back().first, Phase::ended);
    // Nothing more was drawn: no prompt.
    EXPECT_TRUE(samePicture(*out.lastPicture, *out.pictureBefore));
  }
}

}  // namespace
}  // namespace pendulums::test
