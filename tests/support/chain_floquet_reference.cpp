/*
 * Steps the fundamental matrix of the chain's motion about the upright through one drive period
 * with classic fourth-order Runge-Kutta, and hands the result to chainFloquetOfMonodromy. The
 * matrix is held as two halves, P for the angles and Q for the velocities, which start together as
 * the identity. Powers of two taken out on the way are counted, and the count travels with the
 * matrix. Parameters that cannot be stepped go to computeChainFloquet instead.
 */
#include "tests/support/chain_floquet_reference.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pendulums::test {

namespace {

// Entries are checked only every eighth step; from 2^400 an entry can still grow about 2^624 times
// before a double overflows.
constexpr double rescaleAbove = 0x1p400;

// One half of the fundamental matrix: the angles' rows or the velocities' rows, 2N columns.
using Block = std::array<std::array<double, maxOrder>, maxLinks>;

double& at(Block& b, int i, int j) {
  return b[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}
double at(const Block& b, int i, int j) {
  return b[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

// The velocities' rate at one stage, g K P - c Q; the angles' rate is Q itself.
void velocityRate(const SmallMatrix& k, int n, double g, double c, const Block& angles,
                  const Block& velocities, Block& rate) {
  // The rate is written while the angles are still being read, so the two must be different
  // blocks.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < 2 * n; ++j) {
      double kp = 0;
      for (int m = 0; m < n; ++m) kp += k(i, m) * at(angles, m, j);
      at(rate, i, j) = g * kp - c * at(velocities, i, j);
    }
}

// to = from + h * rate, for both halves.
void addScaled(int n, const Block& from, double h, const Block& rate, Block& to) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < 2 * n; ++j) at(to, i, j) = at(from, i, j) + h * at(rate, i, j);
}

}  // namespace

ChainFloquetResult referenceChainFloquet(const ChainParams& p) {
  // Parameters that are not finite, and the still pivot, never reach the steps.
  bool stepped = std::isfinite(p.a) && std::isfinite(p.w) && std::isfinite(p.c) && p.w != 0;
  for (int i = 0; i < chainLinks(p); ++i) {
    const double m = p.mass[static_cast<std::size_t>(i)];
    stepped = stepped && std::isfinite(m) && m > 0;
  }
  if (!stepped) return computeChainFloquet(p);
  const int steps = chainFloquetStepsPerPeriod(p);
  const int n = chainLinks(p);
  const SmallMatrix k = chainUprightStiffness(p);
  // The cosine is even, so the sign of w changes nothing in the drive; the absolute value keeps
  // the step h positive.
  const double w = std::fabs(p.w);
  const double aw2 = p.a * (w * w);
  const double c = p.c;
  const double h = (2 * std::numbers::pi / w) / steps;
  int scaleExponent = 0;
  Block P{}, Q{};
  for (int i = 0; i < n; ++i) {
    // With n = 3, P gets its ones in columns 0 to 2 and Q in columns 3 to 5: together the 6 x 6
    // identity.
    at(P, i, i) = 1;
    at(Q, i, n + i) = 1;
  }
  auto gEff = [&](double t) { return 1 + aw2 * std::cos(w * t); };
  Block k1q, k2q, k3q, k4q, p2, q2, p3, q3, p4, q4;
  for (int step = 0; step < steps; ++step) {
    const double t = step * h;
    const double g0 = gEff(t), gHalf = gEff(t + h / 2), g1 = gEff(t + h);
    velocityRate(k, n, g0, c, P, Q, k1q);
    // Each stage starts again from the P and Q of the step's beginning, so neither may change
    // until k4q is known.
    addScaled(n, P, h / 2, Q, p2);
    addScaled(n, Q, h / 2, k1q, q2);
    velocityRate(k, n, gHalf, c, p2, q2, k2q);
    addScaled(n, P, h / 2, q2, p3);
    addScaled(n, Q, h / 2, k2q, q3);
    velocityRate(k, n, gHalf, c, p3, q3, k3q);
    addScaled(n, P, h, q3, p4);
    addScaled(n, Q, h, k3q, q4);
    velocityRate(k, n, g1, c, p4, q4, k4q);
    // The angles' rates are Q, q2, q3 and q4.
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < 2 * n; ++j) {
        // P goes first: its sum needs the old Q, which the next statement overwrites.
        at(P, i, j) +=
            (h / 6) * (((at(Q, i, j) + 2 * at(q2, i, j)) + 2 * at(q3, i, j)) + at(q4, i, j));
        at(Q, i, j) +=
            (h / 6) * (((at(k1q, i, j) + 2 * at(k2q, i, j)) + 2 * at(k3q, i, j)) + at(k4q, i, j));
      }
    if ((step & 7) == 7) {
      double big = 0;
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < 2 * n; ++j)
          big = std::max({big, std::fabs(at(P, i, j)), std::fabs(at(Q, i, j))});
      // No scaling brings an infinite entry back, so the stepping stops and the matrix is passed
      // on as it stands.
      if (!std::isfinite(big)) break;
      if (big > rescaleAbove) {
        for (int i = 0; i < n; ++i)
          for (int j = 0; j < 2 * n; ++j) {
            // The equations are linear, so one common factor on both halves leaves the later steps
            // valid; the true entries are these times 2^scaleExponent.
            at(P, i, j) = std::ldexp(at(P, i, j), -400);
            at(Q, i, j) = std::ldexp(at(Q, i, j), -400);
          }
        scaleExponent += 400;
      }
    }
  }
  SmallMatrix m;
  m.n = 2 * n;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < 2 * n; ++j) {
      m(i, j) = at(P, i, j);
      m(n + i, j) = at(Q, i, j);
    }
  return chainFloquetOfMonodromy(p, m, scaleExponent);
}

}  // namespace pendulums::test
