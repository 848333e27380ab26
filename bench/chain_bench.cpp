#include <benchmark/benchmark.h>

#include <array>

#include "bench/fastest.h"
#include "sim/chain.h"
#include "sim/chain_floquet.h"
#include "tests/support/chain_floquet_reference.h"

namespace pendulums {
namespace {

// Floating-point operations of one Runge-Kutta step of the linearised chain of n links, for
// each of its 2n columns and n rows: four stages of g K P - c Q (2n + 3 each), the six updates of
// the stages (2 each) and the weighted sums of both halves (7 each).
double flopsPerStep(int n) {
  return 2.0 * n * n * (4 * (2 * n + 3) + 6 * 2 + 2 * 7);
}

// One point of the stability map for a chain of state.range(0) links, inside scene 3's
// vibration (a 0.04, w 70): the monodromy matrix over one period and its eigenvalues.
template <ChainFloquetResult (*floquet)(const ChainParams&)>
void chainFloquetPoint(benchmark::State& state) {
  ChainParams p;
  p.links = static_cast<int>(state.range(0));
  p.a = 0.04;
  p.w = 70;
  p.c = 0.2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    ChainFloquetResult r = floquet(p);
    benchmark::DoNotOptimize(r);
  }
  const int steps = chainFloquetStepsPerPeriod(p);
  state.counters["points_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["steps_per_period"] = steps;
  // The steps' arithmetic alone, the eigenvalues left out.
  state.counters["GFLOP_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * steps * flopsPerStep(p.links) * 1e-9,
      benchmark::Counter::kIsRate);
}

ChainFloquetResult floquetNow(const ChainParams& p) {
  return computeChainFloquet(p);
}

// The kernel in vector lanes, as the laboratory and the stability tool run it.
void BM_ChainFloquetPoint(benchmark::State& state) {
  chainFloquetPoint<floquetNow>(state);
}
BENCHMARK(BM_ChainFloquetPoint)->Arg(3)->Arg(5)->ComputeStatistics("min", fastestRepetition);

// The scalar kernel it replaced, one element at a time, kept for the comparison.
void BM_ChainFloquetPointScalar(benchmark::State& state) {
  chainFloquetPoint<test::referenceChainFloquet>(state);
}
BENCHMARK(BM_ChainFloquetPointScalar)->Arg(3)->Arg(5)->ComputeStatistics("min", fastestRepetition);

// A column of the stability map's points, eight amplitudes around scene 3's at its w, taken
// together as the stability tool takes them; the time is per point.
void BM_ChainFloquetBatch(benchmark::State& state) {
  std::array<ChainParams, chainFloquetBatchPoints> points;
  for (std::size_t l = 0; l < points.size(); ++l) {
    points[l].links = static_cast<int>(state.range(0));
    points[l].a = 0.04 + 0.0004 * static_cast<double>(l);
    points[l].w = 70;
    points[l].c = 0.2;
  }
  std::array<ChainFloquetResult, chainFloquetBatchPoints> results;
  for (auto _ : state) {
    benchmark::DoNotOptimize(points);
    computeChainFloquetBatch(points, results);
    benchmark::DoNotOptimize(results);
  }
  const double pointsDone = static_cast<double>(state.iterations() * points.size());
  state.counters["points_per_s"] = benchmark::Counter(pointsDone, benchmark::Counter::kIsRate);
  state.counters["s_per_point"] =
      benchmark::Counter(pointsDone, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["steps_per_period"] = chainFloquetStepsPerPeriod(points[0]);
}
BENCHMARK(BM_ChainFloquetBatch)->Arg(3)->Arg(5)->ComputeStatistics("min", fastestRepetition);

// One Runge-Kutta step of five links, thrown about: four solves of the 5 x 5 mass matrix.
void BM_ChainStep(benchmark::State& state) {
  ChainParams p;
  p.links = static_cast<int>(state.range(0));
  p.a = 0.04;
  p.w = 70;
  ChainState s;
  for (int i = 0; i < p.links; ++i) {
    s.theta(i) = 0.1 * (i + 1);
    s.omega(i) = i % 2 == 0 ? 1 : -2;
  }
  ChainRk4Work work;
  for (auto _ : state) {
    ChainState y = s;
    chainRk4Step(y, work, p, 0.01);
    benchmark::DoNotOptimize(y);
  }
}
BENCHMARK(BM_ChainStep)->Arg(5);

}  // namespace
}  // namespace pendulums
