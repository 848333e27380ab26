// The equations of motion and the Runge-Kutta step, on states whose answers are known.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sim/derivative.h"
#include "sim/rk4.h"
#include "tests/support/params.h"

namespace pendulums {
namespace {

using test::vibration;

constexpr double pi = std::numbers::pi;

PendulumState makeState(double th1, double th2, double th3, double om1, double om2, double om3,
                        double t) {
  PendulumState s;
  s.v = {th1, th2, th3, om1, om2, om3, t};
  return s;
}

TEST(Derivative, WorkedExample) {
  const PendulumState f =
      computeDerivative(makeState(0.1, -0.2, 0.3, 0.5, -1, 2, 0.3), vibration(0.04, 70, 0.2));
  const double expected[7] = {0.5, -1, 2, -54.521, 105.534, -71.462, 1};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(f[i], expected[i], 1e-3) << "component " << i + 1;
}

TEST(Derivative, UprightAtRestIsExactlyStillForAnyParameters) {
  struct Case {
    double a, w, c, t;
  };
  for (const Case& k : {Case{0, 0, 0.2, 0}, Case{0.04, 70, 0.2, 0.3}, Case{0.06, 40, 0, 123.4},
                        Case{5, 1e3, 7, -2}, Case{0.04, 70, 0.2, 1e9}}) {
    const PendulumState f =
        computeDerivative(makeState(0, 0, 0, 0, 0, 0, k.t), vibration(k.a, k.w, k.c));
    const PendulumState expected = makeState(0, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(f.v, expected.v) << "a=" << k.a << " w=" << k.w << " c=" << k.c << " t=" << k.t;
  }
}

TEST(Derivative, OnlyDampingActsOnASpinningUprightRod) {
  const PendulumState f = computeDerivative(makeState(0, 0, 0, 1, 0, 0, 0), vibration(0, 0, 0.2));
  EXPECT_EQ(f[PendulumState::theta1], 1);
  EXPECT_NEAR(f[PendulumState::omega1], -0.2, 1e-15);
  EXPECT_NEAR(f[PendulumState::omega2], 0, 1e-15);
  EXPECT_NEAR(f[PendulumState::omega3], 0, 1e-15);
}

// With every rod horizontal and at rest only gravity acts, and the solve gives g_eff (1, 0, 0):
// the three bobs fall freely. That makes the first acceleration a reading of g_eff.
TEST(Derivative, HorizontalRodsFallFreelyUnderEffectiveGravity) {
  struct Case {
    double a, w, t, gEff;
  };
  for (const Case& k : {Case{0, 0, 0, 1}, Case{0.04, 70, 0, 197}, Case{0.04, 70, pi / 70, -195},
                        Case{0.04, 70, pi / 140, 1}}) {
    const PendulumState f = computeDerivative(makeState(pi / 2, pi / 2, pi / 2, 0, 0, 0, k.t),
                                              vibration(k.a, k.w, 0.2));
    EXPECT_NEAR(f[PendulumState::omega1], k.gEff, 1e-9 * std::fabs(k.gEff) + 1e-12) << k.t;
    EXPECT_NEAR(f[PendulumState::omega2], 0, 1e-9 * std::fabs(k.gEff));
    EXPECT_NEAR(f[PendulumState::omega3], 0, 1e-9 * std::fabs(k.gEff));
  }
}

TEST(Derivative, IsPeriodicInEachAngle) {
  const PendulumState base = makeState(0.1, -0.2, 0.3, 0.5, -1, 2, 0.3);
  const ModelParams p = vibration(0.04, 70, 0.2);
  const PendulumState f = computeDerivative(base, p);
  for (int i = 0; i < 3; ++i) {
    for (double turns : {1.0, -1.0, 3.0}) {
      PendulumState turned = base;
      turned[i] += 2 * pi * turns;
      const PendulumState g = computeDerivative(turned, p);
      for (int j = 0; j < 7; ++j) {
        EXPECT_NEAR(g[j], f[j], 1e-9 * (1 + std::fabs(f[j])))
            << "angle " << i + 1 << " component " << j + 1;
      }
    }
  }
}

TEST(Rk4, UprightAtRestStaysExactlyUpright) {
  for (const ModelParams& p :
       {vibration(0, 0, 0.2), vibration(0.04, 70, 0.2), vibration(0.06, 40, 0.2)}) {
    PendulumState y;
    Rk4Work work;
    for (int step = 0; step < 3000; ++step) rk4Step(y, work, p, 0.01);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(y[i], 0.0) << "component " << i + 1;
    EXPECT_NEAR(y[PendulumState::time], 30.0, 1e-9);
  }
}

TEST(Rk4, LeavesTheFourthStageInputAndAdvancesTime) {
  PendulumState y = makeState(0.1, -0.2, 0.3, 0.5, -1, 2, 0.3);
  const PendulumState before = y;
  Rk4Work work;
  work.stageState = makeState(9, 9, 9, 9, 9, 9, 9);  // contents at entry must not matter
  rk4Step(y, work, vibration(0.04, 70, 0.2), 0.01);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(work.stageState[i], before[i] + work.k3[i]) << "component " << i + 1;
  }
  EXPECT_NEAR(y[PendulumState::time], 0.31, 1e-15);
  EXPECT_NEAR(work.stageState[PendulumState::time], 0.31, 1e-15);
  // The state itself has moved on from the stage input.
  EXPECT_NE(y[PendulumState::theta1], work.stageState[PendulumState::theta1]);
}

// The classical method is of fourth order: halving the step divides the error at a fixed time
// by about 16. A wrong weight or stage time would drop it to first or second order.
TEST(Rk4, IsOfFourthOrder) {
  const ModelParams p = vibration(0.04, 70, 0.2);
  auto run = [&](double dt, int steps) {
    PendulumState y = makeState(0.1, -0.2, 0.3, 0.5, -1, 2, 0);
    Rk4Work work;
    for (int i = 0; i < steps; ++i) rk4Step(y, work, p, dt);
    return y;
  };
  const PendulumState reference = run(0.0005 / 8, 800 * 8);
  const PendulumState coarse = run(0.001, 400);
  const PendulumState fine = run(0.0005, 800);
  for (int i = 0; i < 6; ++i) {
    const double ratio = std::fabs(coarse[i] - reference[i]) / std::fabs(fine[i] - reference[i]);
    EXPECT_GT(ratio, 12) << "component " << i + 1;
    EXPECT_LT(ratio, 20) << "component " << i + 1;
  }
}

}  // namespace
}  // namespace pendulums
