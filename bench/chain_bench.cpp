#include <benchmark/benchmark.h>

#include "sim/chain.h"
#include "sim/chain_floquet.h"

namespace pendulums {
namespace {

// One point of the stability map for a chain of state.range(0) links, inside scene 3's
// vibration (a 0.04, w 70): the monodromy matrix over one period and its eigenvalues.
void BM_ChainFloquetPoint(benchmark::State& state) {
  ChainParams p;
  p.links = static_cast<int>(state.range(0));
  p.a = 0.04;
  p.w = 70;
  p.c = 0.2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    ChainFloquetResult r = computeChainFloquet(p);
    benchmark::DoNotOptimize(r);
  }
  state.counters["points_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["steps_per_period"] = chainFloquetStepsPerPeriod(p);
}
BENCHMARK(BM_ChainFloquetPoint)->Arg(3)->Arg(5);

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
