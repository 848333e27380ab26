#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sim/chain.h"
#include "sim/derivative.h"
#include "sim/rk4.h"
#include "tests/support/params.h"

namespace pendulums {
namespace {

struct Masses {
  double m1, m2, m3;
};

ModelParams presentationParams(const Masses& m, double a, double w, double c) {
  ModelParams p;
  p.m1 = m.m1;
  p.m2 = m.m2;
  p.m3 = m.m3;
  deriveMassRatios(p);
  p.a = a;
  p.w = w;
  p.c = c;
  return p;
}

// The drive's phase w t, as the three-rod model takes it from the time.
ChainState chainState(const PendulumState& s, double w) {
  ChainState c;
  for (int i = 0; i < 3; ++i) {
    c.theta(i) = s[PendulumState::theta1 + i];
    c.omega(i) = s[PendulumState::omega1 + i];
  }
  c.t() = s[PendulumState::time];
  c.phase() = w * c.t();
  return c;
}

// Near upright, at large angles and many turns, fast and counter-rotating rods, folded chains
// (differences near pi), with the pivot still and shaken hard.
TEST(ChainDerivative, ThreeLinksAreThePresentationsModel) {
  struct Row {
    double th1, th2, th3, om1, om2, om3, t;
  };
  const Row states[] = {
      {0, 0, 0, 1, -2, 1, 0},
      {0.01, -0.02, 0.015, 0.3, 0.1, -0.2, 0.37},
      {2.9, -2.8, 1.7, 4, -6, 9, 1.25},
      {3.14159, 0, -3.14159, 0, 0, 0, 2},
      {12.5, -40.1, 77.7, 30, -25, 18, 10.01},
      {-1.2, 1.9, -2.6, -15, 12, -20, 0.5},
      {0.7, 0.7 + 1e-9, 0.7 - 1e-9, 50, -50, 50, 3.3},
      {1.5707963, -1.5707963, 1.5707963, 2, 2, 2, 7},
  };
  const Masses masses[] = {{1, 1, 1}, {2, 0.5, 1.5}, {0.3, 3, 0.7}};
  struct Drive {
    double a, w, c;
  };
  const Drive drives[] = {{0, 0, 0.2}, {0.04, 70, 0.2}, {0.1, 150, 0.7}, {0.02, 10, 0}};
  for (const Masses& m : masses)
    for (const Drive& d : drives)
      for (const Row& r : states) {
        const ModelParams q = presentationParams(m, d.a, d.w, d.c);
        PendulumState s;
        s.v = {r.th1, r.th2, r.th3, r.om1, r.om2, r.om3, r.t};
        const PendulumState expected = computeDerivative(s, q);
        const ChainState got = computeChainDerivative(chainState(s, q.w), test::threeLinksLike(q));
        // Relative to the largest angular acceleration: one component may be near 0 by
        // cancellation, where no relative bound holds.
        double scale = 0;
        for (int i = 0; i < 3; ++i) scale = std::max(scale, std::fabs(expected[3 + i]));
        SCOPED_TRACE(testing::Message()
                     << "masses " << m.m1 << "," << m.m2 << "," << m.m3 << " a " << d.a << " w "
                     << d.w << " theta1 " << r.th1 << " omega1 " << r.om1);
        for (int i = 0; i < 3; ++i) {
          EXPECT_EQ(got.theta(i), expected[i]);
          EXPECT_NEAR(got.omega(i), expected[3 + i], 1e-13 * scale) << "rod " << i + 1;
        }
        EXPECT_EQ(got.t(), 1);
      }
}

TEST(ChainDerivative, OneLinkIsTheClosedForm) {
  for (double m : {1.0, 2.5, 0.01})
    for (double theta : {0.0, 0.3, -2.0, 3.1, 100.0})
      for (double t : {0.0, 0.41, 5.0}) {
        ChainParams p = test::chainVibration(1, 0.05, 60, 0.3);
        p.mass[0] = m;
        ChainState s;
        s.theta(0) = theta;
        s.omega(0) = -1.7;
        s.t() = t;
        s.phase() = p.w * t;
        const double gEff = 1 + p.a * (p.w * p.w) * std::cos(p.w * t);
        const double expected = gEff * std::sin(theta) - p.c * s.omega(0);
        const ChainState f = computeChainDerivative(s, p);
        EXPECT_NEAR(f.omega(0), expected, 1e-15 * (std::fabs(gEff) + 1))
            << "m " << m << " theta " << theta << " t " << t;
        EXPECT_EQ(f.theta(0), -1.7);
        for (int i = 1; i < maxLinks; ++i) EXPECT_EQ(f.omega(i), 0) << "absent rod " << i + 1;
      }
}

// Scene 3's vibration and start: the two integrators stay together step after step, which
// holds the chain's stages and sums to the three-rod step's.
TEST(ChainRk4, ThreeLinksTrackTheThreeRodStep) {
  const ModelParams q = presentationParams({1, 1, 1}, 0.04, 70, 0.2);
  PendulumState s;
  s.v = {0, 0, 0, 1, -2, 1, 0};
  ChainState c = chainState(s, q.w);
  Rk4Work work;
  ChainRk4Work chainWork;
  for (int step = 1; step <= 500; ++step) {
    rk4Step(s, work, q, 0.01);
    chainRk4Step(c, chainWork, test::threeLinksLike(q), 0.01);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(c.theta(i), s[i], 1e-11);
    EXPECT_NEAR(c.omega(i), s[3 + i], 1e-10);
  }
  EXPECT_EQ(c.t(), s[PendulumState::time]);
}

// Kinetic plus potential energy, g = 1, the pivot at rest at height 0.
double energy(const ChainState& s, const ChainParams& p) {
  double y = 0, vx = 0, vy = 0, e = 0;
  for (int i = 0; i < chainLinks(p); ++i) {
    y += std::cos(s.theta(i));
    vx += std::cos(s.theta(i)) * s.omega(i);
    vy -= std::sin(s.theta(i)) * s.omega(i);
    e += p.mass[static_cast<std::size_t>(i)] * ((vx * vx + vy * vy) / 2 + y);
  }
  return e;
}

// The links that the three-rod model cannot check: with the pivot still and no damping the
// motion keeps its energy, through a fall from near upright that throws the rods about. The
// drift is the integrator's alone, shrinking sixteenfold as the step halves; a wrong term in
// the equations would leave a drift that no step removes.
struct EnergyRun {
  double drift = 0;  // largest energy change
  double swing = 0;  // largest |theta1|
};

EnergyRun fall(int links, double dt) {
  ChainParams p = test::chainVibration(links, 0, 0, 0);
  p.mass = {1, 0.5, 2, 1.5, 0.8};
  ChainState s;
  for (int i = 0; i < links; ++i) {
    s.theta(i) = 0.1 * (i + 1) * (i % 2 == 0 ? 1 : -1);
    s.omega(i) = 0.2 * i;
  }
  const double e0 = energy(s, p);
  ChainRk4Work work;
  EnergyRun run;
  for (int step = 0, steps = static_cast<int>(std::lround(8 / dt)); step < steps; ++step) {
    chainRk4Step(s, work, p, dt);
    run.drift = std::max(run.drift, std::fabs(energy(s, p) - e0));
    run.swing = std::max(run.swing, std::fabs(s.theta(0)));
  }
  return run;
}

TEST(ChainRk4, UndampedStillPivotKeepsItsEnergy) {
  for (int links = 1; links <= maxLinks; ++links) {
    SCOPED_TRACE(testing::Message() << links << " links");
    const EnergyRun coarse = fall(links, 0.002), fine = fall(links, 0.001);
    EXPECT_GT(fine.swing, 3) << "the chain has fallen";
    EXPECT_LT(fine.drift, 1e-6);
    if (fine.drift > 1e-12) {
      EXPECT_GT(coarse.drift / fine.drift, 12);
    }
  }
}

TEST(ChainDerivative, BadInputStaysDefined) {
  ChainState s;
  s.theta(0) = 0.2;
  s.theta(4) = -0.3;
  s.omega(2) = 1;
  // The link count is held within 1..5.
  for (int links : {0, -7, 6, 1000}) {
    const ChainParams p = test::chainVibration(links, 0.04, 70, 0.2);
    const ChainParams nearest = test::chainVibration(links < 1 ? 1 : maxLinks, 0.04, 70, 0.2);
    EXPECT_EQ(computeChainDerivative(s, p).v, computeChainDerivative(s, nearest).v) << links;
  }
  // Not finite angles or a mass that is not positive give NaN, never a crash.
  ChainState bad = s;
  bad.theta(1) = std::nan("");
  EXPECT_TRUE(std::isnan(computeChainDerivative(bad, test::chainVibration(3, 0, 0, 0)).omega(0)));
  bad.theta(1) = INFINITY;
  EXPECT_TRUE(std::isnan(computeChainDerivative(bad, test::chainVibration(3, 0, 0, 0)).omega(2)));
  ChainParams massless = test::chainVibration(3, 0, 0, 0);
  massless.mass[2] = 0;
  EXPECT_TRUE(std::isnan(computeChainDerivative(s, massless).omega(2)));
  ChainRk4Work work;
  ChainState y = bad;
  chainRk4Step(y, work, test::chainVibration(5, 0.04, 70, 0.2), 0.01);
  EXPECT_TRUE(std::isnan(y.theta(0)));
}

}  // namespace
}  // namespace pendulums
