// The laboratory driven by key scripts on a headless screen: pause and step, the speed rule,
// knocks, resets, scenes, the settings keys, the help and the end.

#include "laboratory/lab_keys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "laboratory/lab_actions.h"
#include "laboratory/lab_clock.h"
#include "laboratory/lab_key_table.h"
#include "laboratory/rod_length.h"
#include "story/scene_table.h"
#include "tests/unit/laboratory/lab_run.h"

namespace pendulums::test {
namespace {

// The state `steps` of the laboratory's own steps make from s.
ChainState stepsFrom(const ChainState& s, const ChainParams& p, long long steps) {
  auto lab = std::make_unique<LabState>();
  lab->params = p;
  lab->state = s;
  for (long long i = 0; i < steps; ++i) stepLab(*lab, nullptr);
  return lab->state;
}

// Steps a refresh at speed 1 takes here, give or take the one the carried time makes.
double stepsPerRefresh(const ChainParams& p) {
  return labTimePerRefresh / labStepLength(p);
}

TEST(LabKeys, PauseFreezesTimeAndStepAdvancesExactlyOneRefresh) {
  LabRun run(LabSettings{}, "__ _____.__.__ __");
  run.run();
  const auto& seen = run.watch.refreshes;
  ASSERT_EQ(seen.size(), 17u);
  // Refresh 2's key paused it; the next refresh still ran, keys act after their poll.
  EXPECT_TRUE(seen[2].paused);
  for (std::size_t i = 3; i <= 7; ++i) EXPECT_EQ(seen[i].state.v, seen[2].state.v) << i;
  // The step key after refresh 8 gives refresh 9 exactly one refresh's steps, then it holds.
  EXPECT_EQ(seen[8].state.v, seen[2].state.v);
  const ChainParams& p = run.lab->state().params;
  const long long taken = seen[9].steps - seen[8].steps;
  EXPECT_NEAR(static_cast<double>(taken), stepsPerRefresh(p), 1);
  EXPECT_EQ(seen[9].state.v, stepsFrom(seen[8].state, p, taken).v);
  EXPECT_EQ(seen[10].state.v, seen[9].state.v);
  EXPECT_NEAR(static_cast<double>(seen[12].steps - seen[9].steps), stepsPerRefresh(p), 1);
  EXPECT_EQ(seen[13].state.v, seen[12].state.v);
  // Going on runs again from the next refresh.
  EXPECT_FALSE(seen[14].paused);
  EXPECT_EQ(seen[14].steps, seen[13].steps);
  EXPECT_NEAR(static_cast<double>(seen[16].steps - seen[14].steps), 2 * stepsPerRefresh(p), 1);
}

TEST(LabKeys, StepWhileRunningOnlyPauses) {
  LabRun run(LabSettings{}, "_.___");
  run.run();
  const auto& seen = run.watch.refreshes;
  EXPECT_TRUE(seen[1].paused);
  EXPECT_EQ(seen[4].steps, seen[1].steps);
}

// The speed keys from 1 up to 16 and down to 1/16, pressing past both ends.
std::string speedScript() {
  std::string keys;
  for (int level = 1; level <= 6; ++level) keys += "+" + std::string(16, '_');
  for (int level = 1; level <= 10; ++level) keys += "-" + std::string(96, '_');
  return keys;
}

// The still pivot steps 0.01: 3 steps a refresh at speed 1, times 2^level, and at 1/16 one
// step every sixteen refreshes and a third. Presses beyond 16 and 1/16 do nothing.
TEST(LabKeys, StillPivotSpeedIsThreeStepsOfOneHundredthTimesTheSpeed) {
  LabSettings settings;
  settings.a = 0;
  settings.aGiven = true;
  LabRun run(settings, speedScript());
  run.run();
  const auto& seen = run.watch.refreshes;
  for (std::size_t i = 1; i < seen.size(); ++i) {
    const int level = seen[i - 1].speedLevel;
    ASSERT_GE(level, LabState::slowestLevel);
    ASSERT_LE(level, LabState::fastestLevel);
    if (level >= 0) {
      EXPECT_EQ(seen[i].steps - seen[i - 1].steps, 3LL << level) << i;
    }
  }
  EXPECT_EQ(seen[16 * 6].speedLevel, LabState::fastestLevel);
  EXPECT_EQ(seen.back().speedLevel, LabState::slowestLevel);
  // The last 96 refreshes at 1/16: 96 * 3 / 16 steps.
  EXPECT_EQ(seen.back().steps - seen[seen.size() - 97].steps, 18);
  for (std::size_t i = 1; i < run.watch.steps.size(); ++i) {
    ASSERT_EQ(run.watch.steps[i].t(), run.watch.steps[i - 1].t() + labLongestStep) << i;
  }
}

// With the pivot shaken every step is T / n and the model time keeps pace with 0.03 a refresh
// times the speed: after every refresh it is behind by less than one step, never ahead, the
// remainders carried on through every change of speed.
TEST(LabKeys, DrivenSpeedKeepsTheModelTimeWithinOneStepOfThePace) {
  LabRun run(LabSettings{}, speedScript());
  run.run();
  const auto& seen = run.watch.refreshes;
  const double dt = labStepLength(seen[0].params);
  EXPECT_EQ(labStepsPerPeriod(seen[0].params), labLeastStepsPerPeriod);
  double paced = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    paced += std::ldexp(labTimePerRefresh, i == 0 ? 0 : seen[i - 1].speedLevel);
    const double behind = paced - seen[i].state.t();
    ASSERT_GT(behind, -1e-9 * dt) << i;
    ASSERT_LT(behind, dt * (1 + 1e-6)) << i;
  }
  for (std::size_t i = 1; i < run.watch.steps.size(); ++i) {
    ASSERT_NEAR(run.watch.steps[i].t() - run.watch.steps[i - 1].t(), dt, 1e-12) << i;
  }
}

TEST(LabKeys, KnockChangesTheTopRodsAngularVelocityByThePush) {
  for (int links : {1, 3, 5}) {
    LabSettings settings;
    settings.links = links;
    LabRun run(settings, " _]_[_[_");
    run.run();
    const auto& seen = run.watch.refreshes;
    const int top = links - 1;
    EXPECT_EQ(seen[2].state.omega(top), seen[1].state.omega(top) + LabState::knockPush);
    EXPECT_EQ(seen[4].state.omega(top), seen[3].state.omega(top) - LabState::knockPush);
    for (int i = 0; i < top; ++i) EXPECT_EQ(seen[2].state.omega(i), seen[1].state.omega(i));
    EXPECT_EQ(seen[2].state.theta(top), seen[1].state.theta(top));
  }
}

TEST(LabKeys, ResetIsUprightWithTheTiltAtRestAtTimeZero) {
  LabSettings settings;
  settings.tilt = {0.1, -0.2, 0.3};
  settings.tiltCount = 3;
  LabRun run(settings, "___]]__ r");
  run.run();
  const ChainState& s = run.watch.refreshes[8].state;
  EXPECT_EQ(s.t(), 0);
  EXPECT_EQ(s.theta(0), 0.1);
  EXPECT_EQ(s.theta(1), -0.2);
  EXPECT_EQ(s.theta(2), 0.3);
  for (int i = 0; i < maxLinks; ++i) EXPECT_EQ(s.omega(i), 0);
}

TEST(LabKeys, DigitsLoadTheirScene) {
  for (int k = 0; k < sceneCount; ++k) {
    LabRun run(LabSettings{}, std::string("__ ") + static_cast<char>('0' + k));
    run.run();
    const LabState& lab = run.lab->state();
    const Scene& row = sceneTable[static_cast<std::size_t>(k)];
    EXPECT_EQ(lab.params.a, row.a);
    EXPECT_EQ(lab.params.w, row.w);
    EXPECT_EQ(lab.params.c, row.c);
    EXPECT_EQ(lab.state.t(), 0);
    // Paused before the digit: the state is the row's, untouched by any step.
    EXPECT_EQ(lab.state.omega(1), row.velocities ? (*row.velocities)[1] : 0);
    EXPECT_EQ(lab.state.theta(0), row.angles ? (*row.angles)[0] : 0);
  }
}

TEST(LabKeys, AmplitudeFrequencyDampingAndLinks) {
  LabRun run(LabSettings{}, "aAaz wWx c nnnnnnN");
  run.run();
  const ChainParams& p = run.lab->state().params;
  // The large steps are ten small ones: a stays on its grid of 0.001.
  EXPECT_EQ(p.a, 0.051);
  EXPECT_EQ(p.w, 80);
  EXPECT_EQ(p.c, 0.25);
  EXPECT_EQ(p.links, 4);
  // The verdict follows the point.
  EXPECT_EQ(run.lab->state().verdict.maxModulus, computeChainFloquet(p).maxModulus);
}

// A verdict kept while the settings stay as they were is found again once any of them moves.
TEST(LabVerdict, FollowsEachSettingItDependsOn) {
  LabState lab = makeLabState(resolveLabStart(LabSettings{}));
  struct Change {
    const char* what;
    void (*apply)(ChainParams&);
  };
  const Change changes[] = {
      {"a", [](ChainParams& p) { p.a = 0.05; }},
      {"w", [](ChainParams& p) { p.w = 90; }},
      {"c", [](ChainParams& p) { p.c = 3; }},
      {"links", [](ChainParams& p) { p.links = 5; }},
      {"mass", [](ChainParams& p) { p.mass[4] = 2; }},
  };
  for (const Change& c : changes) {
    const double before = lab.verdict.maxModulus;
    c.apply(lab.params);
    findLabVerdict(lab);
    const ChainFloquetResult fresh = computeChainFloquet(lab.params);
    EXPECT_NE(lab.verdict.maxModulus, before) << c.what;
    EXPECT_EQ(lab.verdict.maxModulus, fresh.maxModulus) << c.what;
    EXPECT_EQ(lab.verdict.stable, fresh.stable) << c.what;
  }
}

TEST(LabKeys, KeysKeepTheValuesInRange) {
  LabRun run(LabSettings{}, "ZZZZZZ XXXXXXXXXX vvvvvvv NNNNNN");
  run.run();
  const ChainParams& p = run.lab->state().params;
  EXPECT_EQ(p.a, 0);
  EXPECT_EQ(p.w, 0);
  EXPECT_EQ(p.c, 0);
  EXPECT_EQ(p.links, 1);
  EXPECT_FALSE(run.lab->state().verdict.stable);
}

// l and L climb the ladder of lengths; a length between its steps goes to the next one in the
// key's direction; the ends hold.
TEST(LabKeys, RodLengthLadder) {
  const struct {
    double from;
    bool longer;
    double to;
  } cases[] = {
      {20, true, 50}, {20, false, 10},   {1, false, 1},    {500, true, 500},
      {1, true, 2},   {500, false, 200}, {33.3, true, 50}, {33.3, false, 20},
      {1.5, true, 2}, {1.5, false, 1},   {499, true, 500}, {499, false, 200},
      {2, true, 5},   {5, false, 2},     {100, true, 200}, {200, false, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nextRodLength(c.from, c.longer), c.to) << c.from << (c.longer ? " up" : " down");
  }
}

// The length is only what the values are shown for: the keys change it and not the motion.
TEST(LabKeys, RodLengthKeysChangeNoPhysics) {
  LabRun plain(LabSettings{}, "______________");
  LabRun keyed(LabSettings{}, "l_ll_LLLLLLLLL");
  plain.run();
  keyed.run();
  const auto& a = plain.watch.refreshes;
  const auto& b = keyed.watch.refreshes;
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].state.v, b[i].state.v) << i;
  EXPECT_EQ(keyed.lab->state().units.rodCentimetres, 1);
  LabRun up(LabSettings{}, "lll");
  up.run();
  EXPECT_EQ(up.lab->state().units.rodCentimetres, 200);
}

TEST(LabKeys, HelpHoldsTheTowerAndAnyKeyLeavesIt) {
  LabRun run(LabSettings{}, "_?___]_");
  run.run();
  const auto& seen = run.watch.refreshes;
  EXPECT_EQ(seen[4].state.v, seen[1].state.v);
  // The key that left the help did nothing else.
  EXPECT_EQ(seen[5].state.omega(2), seen[4].state.omega(2));
  EXPECT_GT(seen[6].steps, seen[5].steps);
}

TEST(LabKeys, EscapeEndsAndAnEndedScreenEndsToo) {
  LabRun run(LabSettings{}, "___");
  run.run();
  EXPECT_EQ(run.watch.refreshes.size(), 3u);
  HeadlessHost host({HeadlessHost::nothing(), HeadlessHost::quit()});
  Screen screen(host);
  Laboratory lab(screen, resolveLabStart(LabSettings{}));
  lab.run();
  EXPECT_TRUE(screen.ended());
}

// However wild the settings, no step the observer sees is not finite: the state is put back
// upright at once.
TEST(LabKeys, NonFiniteStateIsResetAtOnce) {
  LabSettings settings;
  settings.a = 1e6;
  settings.aGiven = true;
  settings.w = 1e4;
  settings.wGiven = true;
  LabRun run(settings, std::string(30, '_'));
  run.run();
  EXPECT_TRUE(run.watch.allFinite);
  EXPECT_GT(run.lab->state().resets, 0);
}

bool sameCommand(const LabCommand& a, const LabCommand& b) {
  return a.action == b.action && a.setting == b.setting && a.steps == b.steps && a.scene == b.scene;
}

// Each key of a row gives that row's command, the digits their scene, and no key is in two rows;
// keys the table does not list do nothing.
TEST(LabKeyTable, EveryKeyGivesItsRowsCommandAndNoOther) {
  std::set<std::string> seen;
  for (const LabKeyRow& row : labKeyRows()) {
    for (const char* c = row.characters; *c != 0; ++c) {
      EXPECT_TRUE(seen.insert(std::string(1, *c)).second) << "'" << *c << "' twice";
      LabCommand expected = row.command;
      if (expected.action == LabAction::loadScene) expected.scene = *c - '0';
      EXPECT_TRUE(sameCommand(labCommandForKey(KeyPress::character(*c)), expected)) << *c;
    }
    if (row.scanCode != 0) {
      EXPECT_TRUE(seen.insert("scan " + std::to_string(row.scanCode)).second);
      EXPECT_TRUE(sameCommand(labCommandForKey(KeyPress::extended(row.scanCode)), row.command));
    }
  }
  for (const KeyPress key : {KeyPress::character('q'), KeyPress::character('\0'),
                             KeyPress::extended('.'), KeyPress::extended(scanF1 + 1), KeyPress{}}) {
    EXPECT_EQ(labCommandForKey(key).action, LabAction::none);
  }
}

// The keys' help lines fit the help's width (lab_help_test.cpp holds its pages to the box), and
// the key map its one line.
TEST(LabKeyTable, TheHelpAndTheKeyLineFitTheScreen) {
  for (int i = 0; i < labHelpLineCount(); ++i) {
    const std::size_t width = std::strlen(labHelpLine(i).text);
    EXPECT_GT(width, 0u) << i;
    EXPECT_LE(width, 76u) << labHelpLine(i).text;
  }
  EXPECT_EQ(labHelpLine(labHelpLineCount()).text[0], 0);
  EXPECT_LE(std::strlen(labKeyLine().text), 78u);
}

// Each button has its own id and its own place on the page.
TEST(LabKeyTable, ButtonsHaveTheirOwnIdsAndPlaces) {
  std::set<std::string> ids;
  std::set<int> places;
  for (const LabKeyRow& row : labKeyRows()) {
    if (row.button.place < 0) continue;
    EXPECT_TRUE(ids.insert(row.button.id).second) << row.button.id;
    EXPECT_TRUE(places.insert(row.button.place).second) << row.button.id;
    EXPECT_NE(*wordsOf(row.button).label, 0) << row.button.id;
  }
}

}  // namespace
}  // namespace pendulums::test
