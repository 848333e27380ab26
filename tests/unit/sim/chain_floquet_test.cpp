#include "sim/chain_floquet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "tests/support/params.h"

namespace pendulums {
namespace {

// Central differences of the full equations at upright, pivot still (gEff = 1): the angle
// columns of d(alpha)/d(theta) are K, and the velocity columns are the damping alone.
TEST(ChainStiffness, MatchesFiniteDifferencesOfTheEquations) {
  for (int links = 1; links <= maxLinks; ++links)
    for (const auto& masses : {std::array<double, maxLinks>{1, 1, 1, 1, 1},
                               std::array<double, maxLinks>{2, 0.5, 1.5, 0.3, 3}}) {
      ChainParams p = test::chainVibration(links, 0, 0, 0.3);
      p.mass = masses;
      const SmallMatrix k = chainUprightStiffness(p);
      ASSERT_EQ(k.n, links);
      const double h = 1e-6;
      for (int j = 0; j < 2 * links; ++j) {
        ChainState plus, minus;
        const std::size_t slot = static_cast<std::size_t>(j < links ? j : maxLinks + j - links);
        plus.v[slot] = h;
        minus.v[slot] = -h;
        const ChainState fp = computeChainDerivative(plus, p),
                         fm = computeChainDerivative(minus, p);
        for (int i = 0; i < links; ++i) {
          const double d = (fp.omega(i) - fm.omega(i)) / (2 * h);
          const double expected = j < links ? k(i, j) : (i == j - links ? -p.c : 0.0);
          EXPECT_NEAR(d, expected, 1e-7)
              << links << " links, masses " << masses[0] << ", row " << i << " column " << j;
        }
      }
    }
}

// Two links: M0 = [[2, 1], [1, 1]], G = diag(2, 1), K = [[2, -1], [-2, 2]], eigenvalues 2 -+
// sqrt 2.
TEST(ChainNormalModes, ClosedFormsAndTheThreeRodValues) {
  EXPECT_NEAR(chainNormalModeFrequencies(test::chainVibration(1, 0, 0))[0], 1, 1e-15);
  const auto two = chainNormalModeFrequencies(test::chainVibration(2, 0, 0));
  EXPECT_NEAR(two[0], std::sqrt(2 - std::numbers::sqrt2), 1e-15);
  EXPECT_NEAR(two[1], std::sqrt(2 + std::numbers::sqrt2), 1e-15);
  const auto three = chainNormalModeFrequencies(test::chainVibration(3, 0, 0));
  EXPECT_NEAR(three[0], 0.6448, 1e-4);
  EXPECT_NEAR(three[1], 1.5147, 1e-4);
  EXPECT_NEAR(three[2], 2.5080, 1e-4);
  // More links hang lower and swing slower in their slowest mode, faster in their fastest.
  for (int links = 2; links <= maxLinks; ++links) {
    const ChainClassicalBand shorter = chainClassicalBand(test::chainVibration(links - 1, 0, 0));
    const ChainClassicalBand band = chainClassicalBand(test::chainVibration(links, 0, 0));
    EXPECT_LT(band.omegaMin, shorter.omegaMin) << links;
    EXPECT_GT(band.omegaMax, shorter.omegaMax) << links;
    EXPECT_NEAR(band.lowerA(100), std::numbers::sqrt2 / (100 * band.omegaMin), 1e-15);
    EXPECT_NEAR(band.upperA(), 0.454023 / (band.omegaMax * band.omegaMax), 1e-6);
  }
}

// One undamped link at fast vibration is Mathieu's equation with A near 0: the upright state
// loses its stability where b1(q) = 0, which the band's upper line must be, not merely near.
TEST(ChainFloquet, UpperLineIsTheFirstTonguesLimit) {
  const double upper = chainClassicalBand(test::chainVibration(1, 0, 0)).upperA();
  EXPECT_TRUE(computeChainFloquet(test::chainVibration(1, upper * (1 - 1e-4), 1000, 0)).stable);
  EXPECT_FALSE(computeChainFloquet(test::chainVibration(1, upper * (1 + 1e-4), 1000, 0)).stable);
}

// theta = exp(-c t / 2) phi removes the uniform damping, and the undamped system conserves
// phase volume with multipliers on the unit circle where it is stable: every damped multiplier
// then has modulus exactly exp(-c pi / w). Each chain at w = 150, a amid its classical band.
TEST(ChainFloquet, StableMultipliersLieOnTheDampedCircle) {
  for (int links = 1; links <= maxLinks; ++links)
    for (double c : {0.0, 0.2, 0.5}) {
      const double w = 150;
      const ChainClassicalBand band = chainClassicalBand(test::chainVibration(links, 0, 0));
      const double a = std::sqrt(band.lowerA(w) * band.upperA());
      const ChainFloquetResult r = computeChainFloquet(test::chainVibration(links, a, w, c));
      const double expected = std::exp(-c * std::numbers::pi / w);
      SCOPED_TRACE(testing::Message() << links << " links, a " << a << " c " << c);
      EXPECT_TRUE(r.stable);
      EXPECT_NEAR(r.maxModulus, expected, 1e-9);
      ASSERT_EQ(r.count, 2 * links);
      for (int i = 0; i < r.count; ++i)
        EXPECT_NEAR(
            std::ldexp(std::abs(r.multipliers[static_cast<std::size_t>(i)]), r.scaleExponent),
            expected, 1e-7);
    }
}

TEST(ChainFloquet, StillPivotIsUnstable) {
  for (int links = 1; links <= maxLinks; ++links) {
    const ChainFloquetResult noAmplitude = computeChainFloquet(test::chainVibration(links, 0, 70));
    EXPECT_FALSE(noAmplitude.stable);
    // Over one period the fastest growing mode of the still pivot gains exp(rate * 2 pi / w).
    const double omegaMax = chainClassicalBand(test::chainVibration(links, 0, 0)).omegaMax, c = 0.2;
    const double rate = -c / 2 + std::sqrt(c * c / 4 + omegaMax * omegaMax);
    EXPECT_NEAR(noAmplitude.maxModulus, std::exp(rate * 2 * std::numbers::pi / 70), 1e-9) << links;

    const ChainFloquetResult noFrequency =
        computeChainFloquet(test::chainVibration(links, 0.04, 0));
    EXPECT_FALSE(noFrequency.stable);
    EXPECT_TRUE(std::isinf(noFrequency.maxModulus));
  }
}

// Inputs beyond any sensible range still give an answer, never a crash or a false "stable".
TEST(ChainFloquet, ExtremeInputsStayDefined) {
  for (int links : {1, 3, 5}) {
    SCOPED_TRACE(testing::Message() << links << " links");
    const ChainFloquetResult slow = computeChainFloquet(test::chainVibration(links, 0.001, 1e-4));
    EXPECT_FALSE(slow.stable);
    EXPECT_GT(slow.maxModulus, 1e100);
    EXPECT_FALSE(computeChainFloquet(test::chainVibration(links, 1e6, 1e6)).stable);
    for (const ChainParams& p : {test::chainVibration(links, std::nan(""), 70),
                                 test::chainVibration(links, 0.04, INFINITY),
                                 test::chainVibration(links, 0.04, 70, -INFINITY),
                                 test::chainVibration(links, 1e300, 1e300)}) {
      const ChainFloquetResult r = computeChainFloquet(p);
      EXPECT_FALSE(r.stable);
      EXPECT_FALSE(r.maxModulus < 1);
    }
    ChainParams massless = test::chainVibration(links, 0.03, 150);
    massless.mass[static_cast<std::size_t>(links - 1)] = 0;
    EXPECT_FALSE(computeChainFloquet(massless).stable);
    EXPECT_TRUE(std::isnan(computeChainFloquet(massless).maxModulus));
    // The sign of w only shifts the drive's phase by half a period.
    EXPECT_NEAR(computeChainFloquet(test::chainVibration(links, 0.03, -150)).maxModulus,
                computeChainFloquet(test::chainVibration(links, 0.03, 150)).maxModulus, 1e-12);
  }
  // A link count outside 1..5 reads as the nearest.
  EXPECT_EQ(computeChainFloquet(test::chainVibration(9, 0.03, 150)).maxModulus,
            computeChainFloquet(test::chainVibration(5, 0.03, 150)).maxModulus);
  EXPECT_EQ(computeChainFloquet(test::chainVibration(0, 0.03, 150)).count, 2);
}

// One rod: the vibration holds it up once a w > sqrt 2, the pivot's jitter then outweighing
// gravity in the averaged motion; the damping does not move that edge. Within 0.1 % from
// w = 50 on, the averaging's error falling as 1 / w^2.
TEST(ChainFloquet, OneLinkLowerEdgeIsKapitzas) {
  for (double c : {0.0, 0.2, 0.5})
    for (double w : {50.0, 70.0, 100.0, 200.0, 400.0}) {
      const double kapitza = std::numbers::sqrt2 / w;
      double lo = 0.5 * kapitza, hi = 1.5 * kapitza;
      ASSERT_FALSE(computeChainFloquet(test::chainVibration(1, lo, w, c)).stable);
      ASSERT_TRUE(computeChainFloquet(test::chainVibration(1, hi, w, c)).stable);
      for (int k = 0; k < 30; ++k) {
        const double mid = (lo + hi) / 2;
        (computeChainFloquet(test::chainVibration(1, mid, w, c)).stable ? hi : lo) = mid;
      }
      EXPECT_NEAR(hi / kapitza, 1, 1e-3) << "w " << w << " c " << c;
    }
}

// The monodromy found in slices of any length, as a caller spreads a long period over its
// refreshes, is the one found at once, bit for bit: the same moduli, the same verdicts. The grid
// reaches the largest damping, the slowest drive (the step cap) and a growth that overflows.
TEST(ChainMonodromyRun, InSlicesGivesTheSameMultipliers) {
  for (int links : {1, 3, 5})
    for (double c : {0.0, 10.0})
      for (double a : {0.002, 0.12, 1e6})
        for (double w : {0.01, 4.0, 70.0, 158.0}) {
          const ChainParams p = test::chainVibration(links, a, w, c);
          const int steps = chainFloquetStepsPerPeriod(p);
          const ChainFloquetResult whole = computeChainFloquet(p);
          for (int slice : {1, 900}) {
            ChainMonodromyRun run;
            run.start(p, steps);
            int slices = 0;
            while (!run.advance(slice)) ++slices;
            EXPECT_LE(slices, (steps + slice - 1) / slice);
            int exponent = 0;
            const SmallMatrix m = run.matrix(exponent);
            const ChainFloquetResult r = chainFloquetOfMonodromy(p, m, exponent);
            const auto trace = testing::Message() << links << " links, c " << c << ", a " << a
                                                  << ", w " << w << ", slices of " << slice;
            ASSERT_EQ(std::memcmp(&r.maxModulus, &whole.maxModulus, sizeof(double)), 0) << trace;
            ASSERT_EQ(r.stable, whole.stable) << trace;
            ASSERT_EQ(r.scaleExponent, whole.scaleExponent) << trace;
          }
        }
}

}  // namespace
}  // namespace pendulums
