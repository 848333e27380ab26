// Values typed into the page reach the laboratory by its keys' own commands: a, w and c land on
// their steps' grid and stay in range, links change one at a time (each a reset), the rod length
// shown is as given, and a stop time pauses the run where it is reached.

#include <gtest/gtest.h>

#include <string>

#include "laboratory/lab_actions.h"
#include "laboratory/lab_settings.h"
#include "laboratory/laboratory.h"
#include "tests/unit/laboratory/lab_run.h"

namespace pendulums::test {
namespace {

TEST(LabTypedValue, SetsAsTheKeysWould) {
  struct Case {
    const char* what;
    LabTypedValue which;
    double typed;
    double a, w, c;
    int links;
  };
  // The defaults: scene 3's a 0.04, w 70, c 0.2, three links.
  const Case cases[] = {
      {"a on its grid", LabTypedValue::a, 0.07, 70.0 / 1000, 70, 0.2, 3},
      {"a between two steps", LabTypedValue::a, 0.0706, 71.0 / 1000, 70, 0.2, 3},
      {"a past its most", LabTypedValue::a, 7, aMost, 70, 0.2, 3},
      {"w", LabTypedValue::w, 1000, 0.04, 1000, 0.2, 3},
      {"c", LabTypedValue::c, 0.55, 0.04, 70, 11.0 / 20, 3},
      {"links up", LabTypedValue::links, 5, 0.04, 70, 0.2, 5},
      {"links down", LabTypedValue::links, 1, 0.04, 70, 0.2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LabRun run(LabSettings{}, "");
    run.lab->setValue(c.which, c.typed);
    const LabState& lab = run.lab->state();
    EXPECT_EQ(lab.params.a, c.a);
    EXPECT_EQ(lab.params.w, c.w);
    EXPECT_EQ(lab.params.c, c.c);
    EXPECT_EQ(chainLinks(lab.params), c.links);
  }
}

TEST(LabTypedValue, RodLengthIsShownAsTyped) {
  LabRun run(LabSettings{}, "");
  run.lab->setValue(LabTypedValue::rodCentimetres, 37);
  EXPECT_EQ(run.lab->state().units.rodCentimetres, 37);
}

TEST(LabTypedValue, StopTimePausesTheRunWhereItIsReached) {
  LabRun run(LabSettings{}, std::string(80, '_'));
  run.lab->setValue(LabTypedValue::stopAt, 0.5);
  run.run();
  const LabState& lab = run.lab->state();
  EXPECT_TRUE(lab.paused);
  EXPECT_TRUE(lab.stoppedAtTime);
  EXPECT_GE(lab.state.t(), 0.5);
  EXPECT_LT(lab.state.t(), 0.5 + 0.01);
}

// A time already passed pauses nothing until a reset arms it.
TEST(LabTypedValue, StopTimeAlreadyPassedWaitsForTheReset) {
  LabRun run(LabSettings{}, std::string(80, '_'));
  run.run();
  ASSERT_FALSE(run.lab->state().paused);
  const double t = run.lab->state().state.t();
  ASSERT_GT(t, 0.5);
  run.lab->setValue(LabTypedValue::stopAt, 0.25);
  EXPECT_FALSE(run.lab->state().stopArmed);
}

}  // namespace
}  // namespace pendulums::test
