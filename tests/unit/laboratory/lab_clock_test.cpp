// The laboratory's steps against a reference integration of the same equations at a twentieth
// of the step, its pivot's phase taken from the time: long runs end the same way, short runs and
// the portrait's section agree closely, and a change of w carries the phase on without a jump.

#include "laboratory/lab_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <vector>

#include "laboratory/lab_actions.h"
#include "laboratory/lab_portrait.h"
#include "tests/support/params.h"

namespace pendulums::test {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr int fineness = 20;  // reference steps per laboratory step

using Section = std::vector<ChainState>;  // the state at t = kT, k = 0, 1, ...

ChainState tilted(int links, double tilt) {
  ChainState s;
  for (int i = 0; i < links; ++i) s.theta(i) = tilt;
  return s;
}

// Plain classical Runge-Kutta on the chain's derivative, the phase |w| t from the time at every
// stage; none of the laboratory's step, grid or phase bookkeeping.
ChainState referenceDerivative(ChainState s, const ChainParams& p) {
  s.phase() = std::fabs(p.w) * s.t();
  return computeChainDerivative(s, p);
}

Section referenceSection(const ChainParams& p, const ChainState& start, int periods) {
  const int steps = labStepsPerPeriod(p) * fineness;
  const double period = twoPi / std::fabs(p.w);
  const double h = period / steps;
  Section section{start};
  ChainState y = start;
  for (int k = 1; k <= periods; ++k) {
    for (int i = 0; i < steps; ++i) {
      ChainState k1 = referenceDerivative(y, p), s = y;
      for (double& v : k1.v) v *= h;
      for (std::size_t j = 0; j < s.v.size(); ++j) s.v[j] = y.v[j] + k1.v[j] / 2;
      ChainState k2 = referenceDerivative(s, p);
      for (double& v : k2.v) v *= h;
      for (std::size_t j = 0; j < s.v.size(); ++j) s.v[j] = y.v[j] + k2.v[j] / 2;
      ChainState k3 = referenceDerivative(s, p);
      for (double& v : k3.v) v *= h;
      for (std::size_t j = 0; j < s.v.size(); ++j) s.v[j] = y.v[j] + k3.v[j];
      ChainState k4 = referenceDerivative(s, p);
      for (std::size_t j = 0; j < y.v.size(); ++j)
        y.v[j] += (k1.v[j] + 2 * k2.v[j] + 2 * k3.v[j] + k4.v[j] * h) / 6;
    }
    // The time as the period's multiple, so that rounding does not walk the phase.
    y.t() = k * period;
    section.push_back(y);
  }
  return section;
}

// The laboratory's own steps, its state at each step that ends a period, and the portrait's
// dots of the top rod beside them.
struct LabSection {
  Section section;
  std::vector<LabPortrait::Point> dots;
};

LabSection labSection(const ChainParams& p, const ChainState& start, int periods) {
  auto lab = std::make_unique<LabState>();
  auto portrait = std::make_unique<LabPortrait>();
  lab->params = p;
  lab->state = start;
  lab->portraitRod = chainLinks(p) - 1;
  LabSection out;
  out.section.push_back(start);
  const long long steps = static_cast<long long>(labStepsPerPeriod(p)) * periods;
  for (long long i = 1; i <= steps; ++i) {
    stepLab(*lab, nullptr);
    portrait->afterStep(*lab);
    // Every n-th step, and only it, ends a period.
    EXPECT_EQ(lab->periodEnded, i % labStepsPerPeriod(p) == 0) << i;
    if (lab->periodEnded) out.section.push_back(lab->state);
    if (portrait->dotSize() == LabPortrait::dotCount) {
      for (int k = 0; k < portrait->dotSize(); ++k) out.dots.push_back(portrait->dot(k));
      portrait->clear();
    }
  }
  for (int k = 0; k < portrait->dotSize(); ++k) out.dots.push_back(portrait->dot(k));
  return out;
}

enum class Ending { staysUp, flutters, falls };
const char* name(Ending e) {
  return e == Ending::staysUp ? "stays up" : e == Ending::flutters ? "flutters" : "falls";
}

double largestAngle(const ChainState& s, int links) {
  double m = 0;
  for (int i = 0; i < links; ++i) m = std::max(m, std::fabs(s.theta(i)));
  return m;
}

// Falls: some rod past the horizontal at some period's end. Stays up: upright and settling, the
// largest angle over the last quarter of the run below half that over the second quarter.
// Flutters: upright but still moving at that pace or more, near an edge of the band or past
// the upper one.
double largestOver(const Section& s, int links, std::size_t from, std::size_t to) {
  double m = 0;
  for (std::size_t k = from; k < to; ++k) m = std::max(m, largestAngle(s[k], links));
  return m;
}

Ending ending(const Section& s, int links) {
  if (largestOver(s, links, 0, s.size()) > std::numbers::pi / 2) return Ending::falls;
  const std::size_t q = s.size() / 4;
  const double decay = largestOver(s, links, 3 * q, s.size()) / largestOver(s, links, q, 2 * q);
  return decay < 0.5 ? Ending::staysUp : Ending::flutters;
}

struct Case {
  int links;
  double a, w, tilt;
  int periods;
  Ending expected;  // the reference's over the run, which the laboratory must share
};

// The four set-ups the old fixed step of 0.01 got wrong (it let the first two fall, settled the
// third and tumbled the fourth), then both edges of the stable band from w = 20 to 1000 (the
// Floquet edges in the comments); near an edge the motion settles slowly and still flutters
// at the run's end.
const Case cases[] = {
    {1, 0.0089, 160, 0.01, 600, Ending::staysUp},
    {3, 0.0138, 160, 0.01, 1500, Ending::staysUp},
    {5, 0.0361, 156, 0.01, 400, Ending::staysUp},
    {3, 0.04, 350, 0.05, 400, Ending::flutters},
    {1, 0.075, 20, 0.01, 200, Ending::staysUp},  // stable from 0.071
    {1, 0.065, 20, 0.01, 200, Ending::falls},
    {1, 0.0017, 1000, 0.01, 600, Ending::flutters},  // stable from 0.0015
    {1, 0.0012, 1000, 0.01, 600, Ending::flutters},
    {1, 0.44, 1000, 0.01, 300, Ending::flutters},  // stable below 0.4545
    {1, 0.47, 1000, 0.01, 300, Ending::flutters},
    {3, 0.047, 50, 0.01, 300, Ending::staysUp},     // stable from 0.044
    {3, 0.076, 50, 0.01, 300, Ending::staysUp},     // stable below 0.073
    {5, 0.034, 1000, 0.01, 300, Ending::flutters},  // stable below 0.036
    {5, 0.0387, 1000, 0.01, 300, Ending::falls},
    {5, 0.0088, 350, 0.01, 600, Ending::staysUp},  // stable from 0.008
    {5, 0.0072, 350, 0.01, 600, Ending::flutters},
};

TEST(LabClock, LongRunsEndAsTheFineReferenceDoes) {
  for (const Case& c : cases) {
    const ChainParams p = chainVibration(c.links, c.a, c.w);
    const ChainState start = tilted(c.links, c.tilt);
    SCOPED_TRACE(testing::Message() << c.links << " links, a " << c.a << ", w " << c.w);
    const Section reference = referenceSection(p, start, c.periods);
    const LabSection lab = labSection(p, start, c.periods);
    ASSERT_EQ(lab.section.size(), reference.size());
    // Short runs: over the first 20 periods every angle within a fiftieth of the tilt of the
    // reference's, and so are the portrait's dots, the top rod at t = kT, their angular velocities
    // within as much times 1 + a w, the speed the pivot's shaking gives a tilted rod.
    double early = 0, dotAngle = 0, dotSpeed = 0;
    const int top = c.links - 1;
    ASSERT_EQ(lab.dots.size() + 1, reference.size());
    for (std::size_t k = 0; k <= 20; ++k) {
      for (int i = 0; i < c.links; ++i)
        early = std::max(early, std::fabs(lab.section[k].theta(i) - reference[k].theta(i)));
      if (k == 0) continue;
      dotAngle = std::max(dotAngle,
                          std::fabs(lab.dots[k - 1].theta - wrappedAngle(reference[k].theta(top))));
      dotSpeed = std::max(dotSpeed, std::fabs(lab.dots[k - 1].omega - reference[k].omega(top)));
    }
    const double within = c.tilt / 50;
    EXPECT_LT(early, within);
    EXPECT_LT(dotAngle, within);
    EXPECT_LT(dotSpeed, within * (1 + c.a * c.w));
    EXPECT_STREQ(name(ending(reference, c.links)), name(c.expected));
    EXPECT_STREQ(name(ending(lab.section, c.links)), name(c.expected));
  }
}

// A change of w (or a start of the pivot) mid-period: the phase runs on from where it was, no
// step advances it by more than one step of the grid, the first ends on the new grid and from
// there every n-th step ends a period.
TEST(LabClock, AChangeOfTheDriveCarriesThePhaseOnWithoutAJump) {
  struct Change {
    double a0, w0, a1, w1;
  };
  const Change changes[] = {
      {0.04, 70, 0.04, 200},                     // n stays 32: the phase is already on the grid
      {0.04, 70, 0.04, 10},                      // n = ceil(62.8) = 63
      {0.04, 10, 0.04, 70},  {0, 70, 0.04, 70},  // a still pivot's phase runs at w as well
      {0.04, 70, 0, 70},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(testing::Message()
                 << "a " << c.a0 << " w " << c.w0 << " to a " << c.a1 << " w " << c.w1);
    auto lab = std::make_unique<LabState>();
    lab->params = chainVibration(3, c.a0, c.w0);
    lab->state = tilted(3, 0.05);
    for (int i = 0; i < 45; ++i) stepLab(*lab, nullptr);
    lab->params = chainVibration(3, c.a1, c.w1);
    const int n = labStepsPerPeriod(lab->params);
    const double gridStep = n > 0 ? twoPi / n : std::fabs(c.w1) * labLongestStep;
    int sinceEnd = -1;
    for (int i = 0; i < 3 * std::max(n, 32); ++i) {
      const ChainState before = lab->state;
      stepLab(*lab, nullptr);
      const double dt = lab->state.t() - before.t();
      const double advance = std::fmod(lab->state.phase() - before.phase() + twoPi, twoPi);
      ASSERT_GT(dt, 0) << i;
      ASSERT_LE(dt, labLongestStep * (1 + 1e-9)) << i;
      ASSERT_NEAR(advance, std::fabs(c.w1) * dt, 1e-9) << i;
      ASSERT_LE(advance, gridStep * (1 + 1e-6)) << i;
      if (n == 0) continue;
      // On the grid after every step.
      const double onGrid = lab->state.phase() / gridStep;
      ASSERT_NEAR(onGrid, std::round(onGrid), 1e-9) << i;
      if (lab->periodEnded) {
        EXPECT_EQ(lab->state.phase(), 0);
        if (sinceEnd >= 0) {
          EXPECT_EQ(sinceEnd, n) << i;
        }
        sinceEnd = 0;
      }
      if (sinceEnd >= 0) ++sinceEnd;
    }
    if (n > 0) {
      EXPECT_GE(sinceEnd, 0) << "a period ended";
    }
  }
}

}  // namespace
}  // namespace pendulums::test
