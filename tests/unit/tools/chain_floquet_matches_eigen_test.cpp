/*
 * Checks the core's chain stability calculation, set up for three links, against a separate one
 * built on Eigen. Each test hands one ModelParams straight to the reference and, through
 * test::threeLinksLike, to the chain functions, then compares the two answers. Stiffness and mode
 * frequencies come first, because a mismatch there would explain one in the multipliers; a
 * parameter grid and extreme inputs follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "sim/chain_floquet.h"
#include "tests/support/params.h"
#include "tests/unit/tools/eigen_floquet_reference.h"

namespace pendulums {
namespace {

using eigen_reference::computeFloquet;
using eigen_reference::FloquetResult;
using eigen_reference::floquetStepsPerPeriod;
using eigen_reference::normalModeFrequencies;
using eigen_reference::uprightStiffness;

// Eigenvalue solvers promise no particular order, so the moduli are sorted ascending before they
// are paired by index; the largest ends up last.
template <class Multipliers>
std::vector<double> sortedModuli(const Multipliers& m, int count) {
  std::vector<double> moduli;
  for (int i = 0; i < count; ++i) moduli.push_back(std::abs(m[static_cast<std::size_t>(i)]));
  std::sort(moduli.begin(), moduli.end());
  return moduli;
}

// The reference reads only the mass ratios, so deriveMassRatios has to run after the masses are
// set. Here m1 / (m2 + m3) = 2 / 2 = 1 and m3 / (m2 + m3) = 1.5 / 2 = 0.75.
ModelParams unequalMasses() {
  ModelParams p;
  p.m1 = 2;
  p.m2 = 0.5;
  p.m3 = 1.5;
  deriveMassRatios(p);
  return p;
}

TEST(ChainFloquetMatchesEigen, ThreeLinksStiffnessAndModes) {
  for (const ModelParams& q : {test::vibration(0, 0), unequalMasses()}) {
    const Eigen::Matrix3d expected = uprightStiffness(q);
    const SmallMatrix k = chainUprightStiffness(test::threeLinksLike(q));
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(k(i, j), expected(i, j), 1e-14);
    const auto f = normalModeFrequencies(q);
    const auto g = chainNormalModeFrequencies(test::threeLinksLike(q));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(g[i], f[i], 1e-14);
  }
}

// Below, inside and above the band, in resonance tongues at low w, with and without damping,
// equal masses and not: the same step counts, the same multipliers within 1e-9 of the largest, the
// same verdicts.
TEST(ChainFloquetMatchesEigen, ThreeLinksMultipliersAndVerdicts) {
  // The grid has 2 * 9 * 7 * 3 = 378 points; the 42 with a = 0 are unstable by definition.
  int stable = 0, unstable = 0;
  for (const ModelParams& masses : {ModelParams{}, unequalMasses()})
    for (double a : {0.0, 0.005, 0.02, 0.04, 0.06, 0.08, 0.09, 0.15, 0.3})
      for (double w : {3.0, 10.0, 40.0, 70.0, 100.0, 150.0, 300.0})
        for (double c : {0.0, 0.2, 0.7}) {
          ModelParams q = masses;
          q.a = a;
          q.w = w;
          q.c = c;
          const FloquetResult expected = computeFloquet(q);
          const ChainFloquetResult got = computeChainFloquet(test::threeLinksLike(q));
          SCOPED_TRACE(testing::Message()
                       << "m1 " << q.m1 << " a " << a << " w " << w << " c " << c);
          EXPECT_EQ(chainFloquetStepsPerPeriod(test::threeLinksLike(q)), floquetStepsPerPeriod(q));
          EXPECT_EQ(got.stable, expected.stable);
          EXPECT_NEAR(got.maxModulus, expected.maxModulus, 1e-9 * expected.maxModulus);
          ASSERT_EQ(got.count, 6);
          // The multipliers are stored scaled by 2^-scaleExponent, so their raw moduli compare
          // only when both exponents agree.
          ASSERT_EQ(got.scaleExponent, expected.scaleExponent);
          const auto mine = sortedModuli(got.multipliers, 6);
          const auto theirs = sortedModuli(expected.multipliers, 6);
          // The tolerance follows the largest modulus, theirs[5], since rounding in a small
          // eigenvalue scales with the whole matrix.
          for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(mine[i], theirs[i], 1e-9 * theirs[5]);
          (expected.stable ? stable : unstable) += 1;
        }
  // The table holds both verdicts in numbers.
  EXPECT_GT(stable, 20);
  EXPECT_GT(unstable, 20);
}

TEST(ChainFloquetMatchesEigen, ThreeLinksEdgeCases) {
  // In the reference, w = 0 gives infinity, a NaN or infinite parameter gives NaN, and w = -70
  // acts as 70; both 1e-4 and 1e6 reach its step cap.
  for (const ModelParams& q : {test::vibration(0.04, 0), test::vibration(0.001, 1e-4),
                               test::vibration(1e6, 1e6), test::vibration(std::nan(""), 70),
                               test::vibration(0.04, INFINITY), test::vibration(0.04, -70)}) {
    const FloquetResult expected = computeFloquet(q);
    const ChainFloquetResult got = computeChainFloquet(test::threeLinksLike(q));
    SCOPED_TRACE(testing::Message() << "a " << q.a << " w " << q.w);
    EXPECT_EQ(got.stable, expected.stable);
    if (std::isfinite(expected.maxModulus)) {
      EXPECT_NEAR(got.maxModulus, expected.maxModulus, 1e-9 * expected.maxModulus);
    } else {
      // NaN is near nothing, itself included, so only the kind of non-finite result is matched.
      EXPECT_EQ(std::isnan(got.maxModulus), std::isnan(expected.maxModulus));
      EXPECT_EQ(std::isinf(got.maxModulus), std::isinf(expected.maxModulus));
    }
  }
}

}  // namespace
}  // namespace pendulums
