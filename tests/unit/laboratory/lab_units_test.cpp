#include "laboratory/lab_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "laboratory/tower_pose.h"

namespace pendulums {
namespace {

TEST(LabUnits, TwentyCentimetreRods) {
  const LabUnits units{.rodCentimetres = 20};
  const double tau = std::sqrt(0.2 / 9.81);
  EXPECT_NEAR(units.secondsPerTimeUnit(), 0.142784, 1e-6);
  EXPECT_DOUBLE_EQ(units.millimetres(0.04), 8.0);
  EXPECT_DOUBLE_EQ(units.seconds(7), 7 * tau);
  // w = 70 at 20 cm: 78.0 Hz; damping 0.2 per time unit is 1.40 per second.
  EXPECT_NEAR(units.hertz(70), 70 / (2 * std::numbers::pi * tau), 1e-9);
  EXPECT_NEAR(units.hertz(70), 78.03, 0.01);
  EXPECT_NEAR(units.perSecond(0.2), 1.4007, 1e-4);
}

TEST(LabUnits, LongerRodsAreSlower) {
  // Four times the length, twice the time unit, half the frequency.
  const LabUnits short_{.rodCentimetres = 25}, long_{.rodCentimetres = 100};
  EXPECT_NEAR(long_.secondsPerTimeUnit(), 2 * short_.secondsPerTimeUnit(), 1e-12);
  EXPECT_NEAR(long_.hertz(100), short_.hertz(100) / 2, 1e-9);
}

ChainState chainAt(std::initializer_list<double> angles) {
  ChainState s;
  int i = 0;
  for (double theta : angles) s.theta(i++) = theta;
  return s;
}

TEST(TowerPose, UpSwingingFallen) {
  ChainParams three;
  three.links = 3;
  struct Case {
    std::initializer_list<double> angles;
    TowerPose pose;
  };
  const double degree = std::numbers::pi / 180;
  const double turn = 2 * std::numbers::pi;
  const Case cases[] = {
      {{0, 0, 0}, TowerPose::up},
      {{4.9 * degree, -4.9 * degree, 0}, TowerPose::up},
      {{turn + 0.01, -turn, 2 * turn}, TowerPose::up},  // gone round, back up
      {{0, 0, 5.1 * degree}, TowerPose::swinging},
      {{0, 0, std::numbers::pi}, TowerPose::swinging},  // top rod hangs, end still above
      {{0, std::numbers::pi, std::numbers::pi}, TowerPose::fallen},
      {{std::numbers::pi, std::numbers::pi, std::numbers::pi}, TowerPose::fallen},
      {{1.6, -1.6, 1.6}, TowerPose::fallen},  // lying flat, just below
      {{0, NAN, 0}, TowerPose::fallen},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(towerPose(chainAt(c.angles), three), c.pose) << *c.angles.begin();
  }
  // Only the chain's own links count: a fifth slot left hanging is not a rod of three.
  ChainState s = chainAt({0, 0, 0, std::numbers::pi, std::numbers::pi});
  EXPECT_EQ(towerPose(s, three), TowerPose::up);
}

}  // namespace
}  // namespace pendulums
