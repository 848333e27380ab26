#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "laboratory/lab_map.h"
#include "sim/chain_floquet.h"
#include "sim/chain_monodromy_steps.h"
#include "tests/support/chain_floquet_reference.h"
#include "tests/support/params.h"

namespace pendulums {
namespace {

// The same result to the bit, multipliers and all.
testing::AssertionResult sameBits(const ChainFloquetResult& a, const ChainFloquetResult& b) {
  if (std::memcmp(&a.maxModulus, &b.maxModulus, sizeof a.maxModulus) != 0 || a.stable != b.stable ||
      a.count != b.count || a.scaleExponent != b.scaleExponent ||
      std::memcmp(a.multipliers.data(), b.multipliers.data(), sizeof a.multipliers) != 0)
    return testing::AssertionFailure()
           << "max modulus " << a.maxModulus << " against " << b.maxModulus << ", exponent "
           << a.scaleExponent << " against " << b.scaleExponent;
  return testing::AssertionSuccess();
}

// The laboratory's map, every cell for one to five links, from no damping to the most the
// settings allow: the lanes' kernel gives the scalar kernel's verdicts, and its moduli within
// 1e-12 (the drive's cosine may differ from the library's in the last bit). Each column of the
// map taken together, as the stability tool takes it, gives every cell the one-point result.
TEST(ChainFloquetLanes, MapGridMatchesTheScalarKernel) {
  double worst = 0;
  for (int links = 1; links <= maxLinks; ++links)
    for (double c : {0.0, 0.2, 10.0})
      for (int column = 0; column < LabMap::columns; ++column) {
        std::array<ChainParams, LabMap::rows> points;
        for (int row = 0; row < LabMap::rows; ++row)
          points[static_cast<std::size_t>(row)] =
              test::chainVibration(links, LabMap::cellCentreA(row), LabMap::cellCentreW(column), c);
        std::array<ChainFloquetResult, LabMap::rows> together;
        computeChainFloquetBatch(points, together);
        for (int row = 0; row < LabMap::rows; ++row) {
          const ChainParams& p = points[static_cast<std::size_t>(row)];
          const ChainFloquetResult now = computeChainFloquet(p);
          const ChainFloquetResult before = test::referenceChainFloquet(p);
          const auto trace = testing::Message()
                             << links << " links, c " << c << ", a " << p.a << ", w " << p.w;
          ASSERT_TRUE(sameBits(together[static_cast<std::size_t>(row)], now)) << trace;
          ASSERT_EQ(now.stable, before.stable) << trace;
          ASSERT_EQ(now.scaleExponent, before.scaleExponent) << trace;
          ASSERT_EQ(std::isfinite(now.maxModulus), std::isfinite(before.maxModulus)) << trace;
          if (std::isfinite(before.maxModulus)) {
            ASSERT_NEAR(now.maxModulus, before.maxModulus, 1e-12 * before.maxModulus) << trace;
          }
          if (std::isfinite(before.maxModulus) && before.maxModulus > 0)
            worst = std::max(worst, std::fabs(now.maxModulus / before.maxModulus - 1));
        }
      }
  RecordProperty("largest_relative_difference", testing::PrintToString(worst));
}

// Where the processor has AVX2 or AVX-512 the dispatch takes the wide steps; they must give the
// plain steps' bits, including the rescaling and the stop on an overflowing growth.
TEST(ChainFloquetLanes, WideAndPlainStepsAgreeBitForBit) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2 here";
  const bool avx512 = __builtin_cpu_supports("avx512f");
  for (int links = 1; links <= maxLinks; ++links)
    for (double a : {0.002, 0.04, 1e6})
      for (double w : {0.01, 70.0, 158.0}) {
        const ChainParams p = test::chainVibration(links, a, w, 0.2);
        const SmallMatrix k = chainUprightStiffness(p);
        monodromy::Steps s;
        for (int i = 0; i < links; ++i)
          for (int m = 0; m < links; ++m) s.k[i][m] = k(i, m);
        s.n = links;
        s.w = w;
        s.aw2 = a * (w * w);
        s.c = p.c;
        const int steps = chainFloquetStepsPerPeriod(p);
        s.h = (2 * 3.141592653589793 / w) / steps;
        monodromy::Block p1{}, q1{};
        for (int i = 0; i < links; ++i) {
          p1[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = 1;
          q1[static_cast<std::size_t>(i)][static_cast<std::size_t>(links + i)] = 1;
        }
        const monodromy::Block p0 = p1, q0 = q1;
        monodromy::Block p2 = p1, q2 = q1;
        int step1 = 0, step2 = 0, e1 = 0, e2 = 0;
        const bool ok1 = monodromy::takeStepsPlain(s, p1, q1, step1, steps, e1);
        const bool ok2 = monodromy::takeStepsAvx2(s, p2, q2, step2, steps, e2);
        const auto trace = testing::Message() << links << " links, a " << a << ", w " << w;
        EXPECT_EQ(ok1, ok2) << trace;
        EXPECT_EQ(step1, step2) << trace;
        EXPECT_EQ(e1, e2) << trace;
        EXPECT_EQ(std::memcmp(&p1, &p2, sizeof p1), 0) << trace;
        EXPECT_EQ(std::memcmp(&q1, &q2, sizeof q1), 0) << trace;
        if (!avx512) continue;
        monodromy::Block p3 = p0, q3 = q0;
        int step3 = 0, e3 = 0;
        EXPECT_EQ(monodromy::takeStepsAvx512(s, p3, q3, step3, steps, e3), ok1) << trace;
        EXPECT_EQ(step3, step1) << trace;
        EXPECT_EQ(e3, e1) << trace;
        EXPECT_EQ(std::memcmp(&p1, &p3, sizeof p1), 0) << trace;
        EXPECT_EQ(std::memcmp(&q1, &q3, sizeof q1), 0) << trace;
      }
#else
  GTEST_SKIP() << "one kind of steps on this processor";
#endif
}

// Runs that mix what steps alike with what cannot: the lanes stop at their own step counts
// (64 at a = 0, 2^16 at the largest), rescale on their own, and one overgrows past the
// rescaling while the others go on; the still pivot, parameters that are not finite, another
// damping or chain and a run longer than one batch are taken apart. Every point still gets its
// own one-point result.
TEST(ChainFloquetLanes, BatchGivesEveryPointItsOwnResult) {
  const double naN = std::numeric_limits<double>::quiet_NaN();
  for (int links : {1, 3, 5}) {
    std::vector<ChainParams> points;
    for (double a : {0.0, 0.04, 1e3, 0.05, 1e6, 1e300, 0.06, 0.5})
      points.push_back(test::chainVibration(links, a, 70));
    points.push_back(test::chainVibration(links, 0.04, -70));  // |w| alike
    points.push_back(test::chainVibration(links, 0.04, 0));
    points.push_back(test::chainVibration(links, naN, 70));
    points.push_back(test::chainVibration(links, 0.04, 70, 0.3));
    points.push_back(test::chainVibration(links % maxLinks + 1, 0.04, 70));
    ChainParams heavier = test::chainVibration(links, 0.04, 70);
    heavier.mass[0] = 2;
    points.push_back(heavier);
    points.push_back(test::chainVibration(links, 0.045, 70));
    for (std::size_t count :
         {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{8}, points.size()}) {
      std::vector<ChainFloquetResult> results(count);
      computeChainFloquetBatch(std::span(points).first(count), results);
      for (std::size_t i = 0; i < count; ++i)
        EXPECT_TRUE(sameBits(results[i], computeChainFloquet(points[i])))
            << links << " links, " << count << " points, point " << i << ": a " << points[i].a
            << ", w " << points[i].w;
    }
  }
}

// The wide batch steps give the plain ones' bits, lane by lane, through the same mix of step
// counts, rescaling and overgrowth.
TEST(ChainFloquetLanes, WideAndPlainBatchStepsAgreeBitForBit) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2 here";
  const bool avx512 = __builtin_cpu_supports("avx512f");
  for (int links = 1; links <= maxLinks; ++links) {
    const double w = 70;
    const SmallMatrix k = chainUprightStiffness(test::chainVibration(links, 0, w));
    monodromy::BatchSteps s;
    for (int i = 0; i < links; ++i)
      for (int m = 0; m < links; ++m) s.k[i][m] = k(i, m);
    s.n = links;
    s.w = w;
    s.c = 0.2;
    const double a[monodromy::batchLanes] = {0.04, 0.0, 1e3, 1e300, 0.05, 1e6, 0.5, 0.002};
    for (int l = 0; l < monodromy::batchLanes; ++l) {
      s.steps[l] = chainFloquetStepsPerPeriod(test::chainVibration(links, a[l], w));
      s.aw2[l] = a[l] * (w * w);
      s.h[l] = (2 * 3.141592653589793 / w) / s.steps[l];
    }
    monodromy::BatchMatrices plain{}, avx2{}, avx512Out{};
    monodromy::takeBatchStepsPlain(s, plain);
    monodromy::takeBatchStepsAvx2(s, avx2);
    EXPECT_EQ(std::memcmp(&plain, &avx2, sizeof plain), 0) << links << " links";
    if (!avx512) continue;
    monodromy::takeBatchStepsAvx512(s, avx512Out);
    EXPECT_EQ(std::memcmp(&plain, &avx512Out, sizeof plain), 0) << links << " links";
  }
#else
  GTEST_SKIP() << "one kind of steps on this processor";
#endif
}

}  // namespace
}  // namespace pendulums
