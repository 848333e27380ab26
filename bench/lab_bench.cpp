#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "hosts/headless/headless_host.h"
#include "laboratory/laboratory.h"
#include "screen/screen.h"

namespace pendulums {
namespace {

// A laboratory on a headless screen, as pendulums --lab starts it with these settings.
struct BenchLab {
  explicit BenchLab(const LabSettings& settings)
      : screen(std::make_unique<Screen>(host)),
        lab(std::make_unique<Laboratory>(*screen, resolveLabStart(settings))) {}
  HeadlessHost host;
  std::unique_ptr<Screen> screen;
  std::unique_ptr<Laboratory> lab;
};

// One refresh's work, timed by the benchmark and by the clock for the slowest.
void timedRefresh(Laboratory& lab, double& slowest) {
  const auto start = std::chrono::steady_clock::now();
  lab.refreshWork();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  slowest = std::max(slowest, took.count());
}

// One refresh of the laboratory while its map is being found: scene 3's vibration for
// state.range(0) links, a refresh's steps, the picture and one slice of the map. Once the map is
// whole, c is moved up and back outside the timing so that the next slice starts it again.
// The counters give the slowest refresh and how long the map takes to fill at 60 refreshes a
// second.
void mapRefreshes(benchmark::State& state, const LabSettings& settings) {
  BenchLab bench(settings);
  Laboratory* const lab = bench.lab.get();
  bench.screen->setMode();
  double slowest = 0;
  long long refreshes = 0, fills = 0, fillRefreshes = 0;
  for (auto _ : state) {
    timedRefresh(*lab, slowest);
    ++refreshes;
    if (lab->map().complete()) {
      state.PauseTiming();
      ++fills;
      fillRefreshes += refreshes;
      refreshes = 0;
      lab->applyKey(KeyPress::character('c'));
      lab->applyKey(KeyPress::character('v'));
      state.ResumeTiming();
    }
  }
  state.counters["slowest_refresh_ms"] = slowest * 1e3;
  if (fills > 0) {
    state.counters["map_fill_s"] = static_cast<double>(fillRefreshes) / fills / 60.0;
  }
}
void BM_LabRefresh(benchmark::State& state) {
  LabSettings settings;
  settings.links = static_cast<int>(state.range(0));
  settings.linksGiven = true;
  mapRefreshes(state, settings);
}
BENCHMARK(BM_LabRefresh)->Arg(3)->Arg(5)->Unit(benchmark::kMicrosecond);

// The same at the largest damping, c = 10, where a cell of the map takes the most steps.
void BM_LabDampedRefresh(benchmark::State& state) {
  LabSettings settings;
  settings.links = static_cast<int>(state.range(0));
  settings.linksGiven = true;
  settings.c = 10;
  settings.cGiven = true;
  mapRefreshes(state, settings);
}
BENCHMARK(BM_LabDampedRefresh)->Arg(5)->Unit(benchmark::kMicrosecond);

// The map's slice of a refresh alone, for state.range(0) links at damping state.range(1): the
// slowest slice is what the map adds to the longest refresh.
void BM_LabMapSlice(benchmark::State& state) {
  ChainParams p;
  p.links = static_cast<int>(state.range(0));
  p.c = static_cast<double>(state.range(1));
  auto map = std::make_unique<LabMap>();
  map->restart(p);
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    map->advance(Laboratory::mapWorkPerRefresh);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
    if (map->complete()) map->restart(p);
  }
  state.counters["slowest_slice_ms"] = slowest * 1e3;
}
BENCHMARK(BM_LabMapSlice)->Args({5, 0})->Args({5, 10})->Unit(benchmark::kMicrosecond);

// The fastest drive the keys reach, w = 1000 (a = 0.02, upright for every number of links),
// where a refresh takes the most steps: 32 a period of 2 pi / 1000, about 153 for a refresh's
// 0.03 at speed 1 and 2445 at speed 16 (state.range(1) = 4). The whole refresh, map slice and
// picture included, against its 16.7 ms.
void BM_LabFastDriveRefresh(benchmark::State& state) {
  LabSettings settings;
  settings.links = static_cast<int>(state.range(0));
  settings.linksGiven = true;
  settings.a = 0.02;
  settings.aGiven = true;
  settings.w = 1000;
  settings.wGiven = true;
  BenchLab bench(settings);
  Laboratory* const lab = bench.lab.get();
  for (int i = 0; i < state.range(1); ++i) lab->applyKey(KeyPress::character('+'));
  bench.screen->setMode();
  double slowest = 0;
  long long refreshes = 0;
  const long long steps0 = lab->state().steps;
  for (auto _ : state) {
    timedRefresh(*lab, slowest);
    ++refreshes;
  }
  state.counters["slowest_refresh_ms"] = slowest * 1e3;
  state.counters["steps_per_refresh"] =
      static_cast<double>(lab->state().steps - steps0) / static_cast<double>(refreshes);
}
BENCHMARK(BM_LabFastDriveRefresh)
    ->Args({3, 0})
    ->Args({5, 0})
    ->Args({5, 4})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pendulums
