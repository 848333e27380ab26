// The readout's lines and the map's physical labels as a teacher reads them: each model value
// with its millimetres, hertz, per second or seconds for rods of L cm, the pace and L, and the
// tower's pose beside the upright verdict.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "laboratory/lab_actions.h"
#include "laboratory/lab_view.h"
#include "screen/palette.h"

namespace pendulums::test {
namespace {

LabState labAt(int links, double a, double w, double c, double cm) {
  LabSettings s;
  s.links = links;
  s.a = a;
  s.w = w;
  s.c = c;
  s.aGiven = s.wGiven = s.cGiven = true;
  s.rodCentimetres = cm;
  return makeLabState(resolveLabStart(s));
}

TEST(LabReadout, ModelValuesWithTheirPhysicalOnes) {
  const struct {
    int links;
    double a, w, c, cm, t;
    int paceLevel;
    const char* lines[5];
  } cases[] = {
      {3,
       0.04,
       70,
       0.2,
       20,
       6,
       0,
       {"a 0.04 = 8.00 mm", "w 70 = 78.0 Hz", "c 0.2 = 1.40/s  N 3", "t 6.00 = 0.86 s",
        "pace 1  L 20 cm"}},
      // The largest a, w and c with a long run: t gives up its decimals before its seconds do.
      {5,
       1,
       1000,
       10,
       100,
       123456.78,
       -4,
       {"a 1 = 1000 mm", "w 1000 = 498 Hz", "c 10 = 31.3/s  N 5", "t 123457 = 39416.72 s",
        "pace 1/16  L 100 cm"}},
      // The shortest rods and a still, undamped pivot.
      {1,
       0.001,
       0,
       0,
       1,
       0,
       4,
       {"a 0.001 = 0.0100 mm", "w 0 = 0 Hz", "c 0 = 0/s  N 1", "t 0.00 = 0.00 s",
        "pace 16  L 1 cm"}},
      // A length between the keys' steps, as the address may give it; the damping line full.
      {3,
       0.123,
       142,
       0.05,
       333.3,
       1,
       -1,
       {"a 0.123 = 410 mm", "w 142 = 38.8 Hz", "c 0.05 = 0.0858/s  N 3", "t 1.00 = 0.58 s",
        "pace 1/2  L 333.3 cm"}},
  };
  for (const auto& c : cases) {
    LabState lab = labAt(c.links, c.a, c.w, c.c, c.cm);
    lab.state.t() = c.t;
    lab.speedLevel = c.paceLevel;
    LabReadoutLine lines[labReadoutLines];
    formatLabReadout(lab, lines);
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(lines[i].text, c.lines[i]);
  }
}

// The last four lines: running or paused, the verdict on the upright state, its largest
// multiplier, and what the tower does now, each in its colour.
TEST(LabReadout, VerdictAndPoseAreBothShown) {
  LabState lab = labAt(3, 0.04, 70, 0.2, 20);
  LabReadoutLine lines[labReadoutLines];
  formatLabReadout(lab, lines);
  EXPECT_STREQ(lines[5].text, "running");
  EXPECT_STREQ(lines[6].text, "upright stable");
  EXPECT_EQ(lines[6].colour, lightGreen);
  EXPECT_STREQ(lines[7].text, "largest |mult| 0.9911");
  EXPECT_STREQ(lines[8].text, "tower now: up");
  EXPECT_EQ(lines[8].colour, lightGreen);

  // Knocked over under the same stable verdict.
  for (int i = 0; i < 3; ++i) lab.state.theta(i) = 0.5;
  formatLabReadout(lab, lines);
  EXPECT_STREQ(lines[6].text, "upright stable");
  EXPECT_STREQ(lines[8].text, "tower now: swinging");
  EXPECT_EQ(lines[8].colour, yellow);
  for (int i = 0; i < 3; ++i) lab.state.theta(i) = std::numbers::pi;
  formatLabReadout(lab, lines);
  EXPECT_STREQ(lines[8].text, "tower now: fallen");
  EXPECT_EQ(lines[8].colour, lightRed);
}

TEST(LabMapLabels, MillimetresAndHertzFollowTheRodLength) {
  const struct {
    double cm;
    const char* aHigh;
    const char* aMiddle;
    const char* hertz[5];
  } cases[] = {
      {20, "24", "12", {"0", "44.6", "89.2", "134", "178"}},
      // 79.8 Hz under 160 has three columns before the panel's edge.
      {100, "120", "60", {"0", "19.9", "39.9", "59.8", "80"}},
      {1, "1.2", "0.6", {"0", "199", "399", "598", "798"}},
      {500, "600", "300", {"0", "8.92", "17.8", "26.8", "36"}},
  };
  for (const auto& c : cases) {
    LabUnits units;
    units.rodCentimetres = c.cm;
    const LabMapUnitLabels labels = labMapUnitLabels(units);
    EXPECT_STREQ(labels.aHigh, c.aHigh) << c.cm;
    EXPECT_STREQ(labels.aMiddle, c.aMiddle) << c.cm;
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(labels.hertz[i], c.hertz[i]) << c.cm << " " << i;
  }
}

}  // namespace
}  // namespace pendulums::test
