// The presentation's order: phases, the values each scene starts from, the speed keys, which keys
// end what, and keys pressed ahead.

#include <cmath>
#include <map>

#include "presentation/text_screens.h"
#include "story/scene_table.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_run.h"

namespace pendulums::test {
namespace {

struct PhaseMark {
  Phase phase;
  int index;
  friend bool operator==(const PhaseMark&, const PhaseMark&) = default;
};

std::vector<PhaseMark> fullWalk() {
  std::vector<PhaseMark> w{{Phase::starting, 0}, {Phase::title, 0}};
  for (int k = 0; k < 10; ++k) {
    w.push_back({Phase::panel, k});
    w.push_back({Phase::animation, k});
  }
  for (int n = 1; n <= 3; ++n) w.push_back({Phase::closing, n});
  w.push_back({Phase::ended, 0});
  return w;
}

std::vector<PhaseMark> phasesOf(ScriptedRun& run) {
  std::vector<PhaseMark> seen;
  run.watcher.onPhase = [&seen](const RunState& r) { seen.push_back({r.phase, r.phaseIndex}); };
  run.run();
  return seen;
}

TEST(Sequencer, WalksTheTenScenesOnScriptedKeys) {
  // Every wait takes any key, the speed letters and two-character keys included; every other
  // key ends an animation.
  const KeyPress panelKeys[] = {KeyPress::character('k'), KeyPress::extended(72),
                                KeyPress::character('h'), KeyPress::character('\r')};
  std::vector<Item> script{HeadlessHost::press('h')};
  for (int k = 0; k < 10; ++k) {
    script.push_back(HeadlessHost::press(panelKeys[k % 4]));
    script.push_back(HeadlessHost::press(k % 2 ? 'q' : ' '));
  }
  for (KeyPress closing :
       {KeyPress::character('h'), KeyPress::character('k'), KeyPress::extended(80)}) {
    script.push_back(HeadlessHost::press(closing));
  }
  const std::size_t keys = script.size();
  auto run = std::make_unique<ScriptedRun>(std::move(script));
  EXPECT_EQ(phasesOf(*run), fullWalk());
  EXPECT_EQ(run->sequencer.runState().sceneNumber, 10.0);
  EXPECT_EQ(run->host.handBacks(), 1);
  // Each key ended exactly one wait: the last one ended the run, and no idle key was needed.
  EXPECT_TRUE(run->host.scriptUsedUp());
  EXPECT_EQ(run->host.refreshes(), keys);
  EXPECT_TRUE(run->screen.ended());
}

struct Start {
  Triple angles, velocities;
  double a, w, c, dt, y0;
};

// What scene k starts from once its row is stored on top of the resets of the scene before:
// angles back to upright, velocities from start-up's zeros for scene 0 (its row stores none), y0
// back to 0 after scene 0.
Start startOf(int k) {
  const Scene& row = sceneTable[static_cast<std::size_t>(k)];
  return {row.angles.value_or(Triple{}),
          row.velocities.value_or(Triple{}),
          row.a,
          row.w,
          row.c,
          row.dt,
          row.y0.value_or(0)};
}

// The run state as each phase begins, by phase and index.
std::map<std::pair<Phase, int>, RunState> snapshots(ScriptedRun& run) {
  std::map<std::pair<Phase, int>, RunState> at;
  run.watcher.onPhase = [&at](const RunState& r) { at[{r.phase, r.phaseIndex}] = r; };
  run.run();
  return at;
}

void expectStart(const RunState& r, const Start& s) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.state[i], s.angles[static_cast<std::size_t>(i)]) << "theta" << i + 1;
    EXPECT_EQ(r.state[i + 3], s.velocities[static_cast<std::size_t>(i)]) << "omega" << i + 1;
  }
  EXPECT_EQ(r.state[PendulumState::time], 0.0);
  EXPECT_EQ(r.params.a, s.a);
  EXPECT_EQ(r.params.w, s.w);
  EXPECT_EQ(r.params.c, s.c);
  EXPECT_EQ(r.dt, s.dt);
  EXPECT_EQ(r.params.y0, s.y0);
  EXPECT_EQ(r.params.m1OverM23, 0.5);
  EXPECT_EQ(r.params.m3OverM23, 0.5);
  EXPECT_EQ(r.stepsPerFrame, 3);
  EXPECT_EQ(r.speedFactor, 1.0);
  EXPECT_EQ(r.bobColour, (std::array<int, 3>{12, 9, 14}));
}

TEST(Sequencer, EachAnimationStartsFromItsRowAndTheResets) {
  // The idle key ends every scene after its first frame, scene 0 included: y0 still returns
  // to 0 for all later scenes.
  auto run = std::make_unique<ScriptedRun>(std::vector<Item>{});
  const auto at = snapshots(*run);
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE("scene " + std::to_string(k));
    const RunState& r = at.at({Phase::animation, k});
    EXPECT_EQ(r.sceneNumber, double(k));
    EXPECT_EQ(r.drawTime, 0.0);
    expectStart(r, startOf(k));
  }
}

// A run started at scene k's panel shows that panel as the whole presentation shows it, and its
// animation starts from the same values; then it goes on to the end as usual.
TEST(Sequencer, StartingAtASceneMeetsItAsTheWholePresentationDoes) {
  struct Seen {
    std::map<int, Raster> panels;  // the picture while each panel waits
    std::map<int, RunState> starts;
    std::vector<PhaseMark> phases;
  };
  auto watch = [](ScriptedRun& run, Seen& seen) {
    Phase phase = Phase::starting;
    int index = 0;
    run.watcher.onPhase = [&](const RunState& r) {
      phase = r.phase;
      index = r.phaseIndex;
      seen.phases.push_back({r.phase, r.phaseIndex});
      if (r.phase == Phase::animation) seen.starts[r.phaseIndex] = r;
    };
    run.host.onEachRefresh = [&](const Raster& shown) {
      if (phase == Phase::panel && !seen.panels.contains(index)) seen.panels[index] = shown;
    };
    run.run();
  };
  std::vector<Item> whole{HeadlessHost::press(' ')};
  for (int k = 0; k < 10; ++k) appendScene(whole, 4);
  auto full = std::make_unique<ScriptedRun>(whole);
  Seen all;
  watch(*full, all);

  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE("scene " + std::to_string(k));
    std::vector<Item> script;
    for (int j = k; j < 10; ++j) appendScene(script, 4);
    auto run = std::make_unique<ScriptedRun>(script);
    run->sequencer.startAtScene(k);
    Seen from;
    watch(*run, from);
    ASSERT_GE(from.phases.size(), 2u);
    EXPECT_EQ(from.phases[1], (PhaseMark{Phase::panel, k})) << "no title first";
    EXPECT_EQ(from.phases.back(), (PhaseMark{Phase::ended, 0}));
    EXPECT_TRUE(samePicture(from.panels.at(k), all.panels.at(k)));
    const RunState& a = from.starts.at(k);
    const RunState& b = all.starts.at(k);
    EXPECT_EQ(a.state.v, b.state.v);
    EXPECT_EQ(a.dt, b.dt);
    EXPECT_EQ(a.params.a, b.params.a);
    EXPECT_EQ(a.params.w, b.params.w);
    EXPECT_EQ(a.params.c, b.params.c);
    EXPECT_EQ(a.params.y0, b.params.y0);
    EXPECT_EQ(run->host.handBacks(), 1);
  }
}

TEST(Sequencer, ScenesZeroAndOneStoreTheirRowBeforeThePanelTheOthersAfter) {
  std::vector<Item> script{HeadlessHost::press(' ')};
  for (int k = 0; k < 10; ++k) appendScene(script, 7);
  auto run = std::make_unique<ScriptedRun>(std::move(script));
  std::map<int, RunState> lastStep;
  run->watcher.onStep = [&lastStep](const RunState& r) { lastStep[r.phaseIndex] = r; };
  const auto at = snapshots(*run);

  for (int k : {0, 1}) {
    SCOPED_TRACE("panel " + std::to_string(k));
    expectStart(at.at({Phase::panel, k}), startOf(k));
  }
  for (int k = 2; k < 10; ++k) {
    SCOPED_TRACE("panel " + std::to_string(k));
    const RunState& panel = at.at({Phase::panel, k});
    const RunState& before = lastStep.at(k - 1);
    // Still the previous scene's values, with only the end-of-scene resets applied.
    EXPECT_EQ(panel.dt, before.dt);
    EXPECT_EQ(panel.params.a, before.params.a);
    EXPECT_EQ(panel.params.w, before.params.w);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(panel.state[i], 0.0);
      EXPECT_EQ(panel.state[i + 3], before.state[i + 3]);
    }
    EXPECT_EQ(panel.state[PendulumState::time], 0.0);
  }
}

TEST(Sequencer, NoSceneDependsOnHowLongTheOneBeforeRan) {
  auto startsAfter = [](int frames) {
    std::vector<Item> script{HeadlessHost::press(' ')};
    for (int k = 0; k < 10; ++k) appendScene(script, frames);
    auto run = std::make_unique<ScriptedRun>(std::move(script));
    return snapshots(*run);
  };
  const auto brief = startsAfter(1);
  const auto longer = startsAfter(137);
  for (int k = 0; k < 10; ++k) {
    const RunState& a = brief.at({Phase::animation, k});
    const RunState& b = longer.at({Phase::animation, k});
    EXPECT_EQ(a.state.v, b.state.v) << "scene " << k;
    EXPECT_EQ(a.dt, b.dt) << "scene " << k;
    EXPECT_EQ(a.params.y0, b.params.y0) << "scene " << k;
  }
}

TEST(Sequencer, SpeedKeysChangeTheStepForTheRestOfTheSceneOnly) {
  std::vector<Item> script = scriptToPanel(3);
  script.push_back(HeadlessHost::press(' '));
  for (char c : {'h', 'h', 'x'}) script.push_back(HeadlessHost::press(c));  // scene 3
  script.push_back(HeadlessHost::press(' '));
  script.push_back(HeadlessHost::nothing());
  for (char c : {'h', 'h', 'k', 'k', 'x'}) script.push_back(HeadlessHost::press(c));  // scene 4
  auto run = std::make_unique<ScriptedRun>(std::move(script));

  std::map<int, std::vector<double>> steps;
  bool clocksAgree = true;
  double sum = 0;
  run->watcher.onStep = [&](const RunState& r) {
    if (r.phaseIndex != 3 && r.phaseIndex != 4) return;
    auto& lengths = steps[r.phaseIndex];
    if (lengths.empty()) sum = 0;
    lengths.push_back(r.stepLength);
    sum += r.stepLength;
    // drawTime is the plain sum of the steps; the state's own time agrees up to rounding.
    clocksAgree =
        clocksAgree && r.drawTime == sum && std::fabs(r.state[PendulumState::time] - sum) < 1e-12;
  };
  const auto at = snapshots(*run);

  // Each frame's steps: `count` Runge-Kutta steps of `length`.
  struct Frame {
    double length;
    int count;
  };
  auto frames = [](std::initializer_list<Frame> perFrame) {
    std::vector<double> v;
    for (const Frame& f : perFrame) v.insert(v.end(), static_cast<std::size_t>(f.count), f.length);
    return v;
  };
  // Scene 3 runs at the longest step already: faster means more steps of the same length.
  const double d3 = sceneTable[3].dt;
  EXPECT_EQ(steps[3], frames({{d3, 3}, {d3, 6}, {d3, 12}}));
  const double d = sceneTable[4].dt;
  // Two quick presses of "h" act on two successive frames; "h" then "k" restores d exactly.
  EXPECT_EQ(steps[4], frames({{d, 3}, {d, 3}, {2 * d, 3}, {4 * d, 3}, {2 * d, 3}, {d, 3}}));
  EXPECT_TRUE(clocksAgree);
  // Nothing of scene 3's doubling reaches scene 4, nor of scene 4's anything reaches scene 5.
  EXPECT_EQ(at.at({Phase::animation, 4}).dt, d);
  EXPECT_EQ(at.at({Phase::animation, 5}).dt, sceneTable[5].dt);
}

TEST(Sequencer, EveryKeyButTheSpeedKeysEndsTheSceneAfterItsFrame) {
  for (KeyPress key :
       {KeyPress::character('H'), KeyPress::character('K'), KeyPress::character(' '),
        KeyPress::character('\r'), KeyPress::character('\x1b'), KeyPress::character('j'),
        KeyPress::character('0'), KeyPress::extended(72), KeyPress::extended(80),
        KeyPress::extended(75), KeyPress::extended(77), KeyPress::extended(59)}) {
    std::vector<Item> script = scriptToPanel(2);
    script.push_back(HeadlessHost::press(' '));
    script.push_back(HeadlessHost::nothing());
    script.push_back(HeadlessHost::nothing());
    script.push_back(HeadlessHost::press(key));
    auto run = std::make_unique<ScriptedRun>(std::move(script));
    int steps = 0;
    run->watcher.onStep = [&steps](const RunState& r) { steps += r.phaseIndex == 2; };
    run->run();
    EXPECT_EQ(steps, 9) << "key " << int(key.chars[0]) << "," << int(key.chars[1]);
  }
}

TEST(Sequencer, TwoQuickPressesEndTheSceneAndPassTheNextPanel) {
  std::vector<Item> script = scriptToPanel(3);
  const auto panelKeyPump = script.size() + 1;
  script.push_back(HeadlessHost::press(' '));
  script.insert(script.end(), 10, HeadlessHost::nothing());
  auto run = std::make_unique<ScriptedRun>(std::move(script));
  // Both presses arrive before frame 5's poll.
  run->host.burstAtRefresh = panelKeyPump + 5;
  run->host.burst = {KeyPress::character('x'), KeyPress::character('y')};

  std::map<std::pair<Phase, int>, std::uint64_t> refreshesAt;
  run->watcher.onPhase = [&](const RunState& r) {
    refreshesAt[{r.phase, r.phaseIndex}] = run->host.refreshes();
  };
  int steps3 = 0;
  run->watcher.onStep = [&steps3](const RunState& r) { steps3 += r.phaseIndex == 3; };
  run->run();
  EXPECT_EQ(steps3, 5 * 3);
  // Panel 4 is passed by the press still pending: one poll, no key of its own.
  EXPECT_EQ(refreshesAt.at({Phase::animation, 4}) - refreshesAt.at({Phase::panel, 4}), 1u);
  EXPECT_EQ(run->sequencer.runState().sceneNumber, 10.0);
}

TEST(Sequencer, PanelStaysUntilTheFirstFrameClearsIt) {
  auto run = std::make_unique<ScriptedRun>(std::vector<Item>{});
  int checked = 0;
  bool firstFrame = false;
  int scene = -1;
  run->watcher.onPhase = [&](const RunState& r) {
    if (r.phase != Phase::animation) return;
    // The row is stored and the animation entered, but nothing has cleared the panel yet.
    auto expected = startUpPicture();
    for (const TextLine& line : panel(r.phaseIndex)) {
      renderText(*expected, line.row, line.column, line.colour, line.text);
    }
    EXPECT_TRUE(samePicture(run->screen.raster(), *expected)) << "panel " << r.phaseIndex;
    firstFrame = true;
    scene = r.phaseIndex;
  };
  run->host.onEachRefresh = [&](const Raster& r) {
    if (!firstFrame) return;
    firstFrame = false;
    int grey = 0;
    for (int y = vpTop; y <= vpBottom; ++y) {
      for (int x = vpLeft; x <= vpRight; ++x) grey += r.at(x, y) == 7;
    }
    EXPECT_EQ(grey, 0) << "panel text left in scene " << scene << "'s first frame";
    EXPECT_TRUE(surroundIntact(r));
    ++checked;
  };
  run->run();
  EXPECT_EQ(checked, 10);
}

}  // namespace
}  // namespace pendulums::test
