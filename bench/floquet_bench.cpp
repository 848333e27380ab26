#include <benchmark/benchmark.h>

#include "tools/stability/floquet.h"

namespace pendulums {
namespace {

// One point of the stability map, in the middle of the default ranges (a 0.05, w 80): the
// monodromy matrix over one period and its eigenvalues. Single threaded, so points per second
// is the rate of one core.
void BM_FloquetPoint(benchmark::State& state) {
  ModelParams p;
  p.a = 0.05;
  p.w = 80;
  p.c = 0.2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    FloquetResult r = computeFloquet(p);
    benchmark::DoNotOptimize(r);
  }
  state.counters["points_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["steps_per_period"] = floquetStepsPerPeriod(p);
}
BENCHMARK(BM_FloquetPoint);

}  // namespace
}  // namespace pendulums
