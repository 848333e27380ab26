#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "hosts/shared/lab_map_feeder.h"
#include "hosts/shared/map_cell_pool.h"
#include "laboratory/laboratory.h"
#include "screen/screen.h"
#include "services/usable_cores.h"

namespace pendulums {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Every cell of one map found in turn on this thread: the work the pool shares out.
void BM_LabMapOneCore(benchmark::State& state) {
  ChainParams p;
  p.links = static_cast<int>(state.range(0));
  p.c = 0.2;
  LabMap map;
  map.restart(p);
  std::vector<LabMapJob> jobs;
  LabMapJob job;
  while (map.nextJob(job)) jobs.push_back(job);
  for (auto _ : state) {
    for (const LabMapJob& j : jobs) benchmark::DoNotOptimize(computeLabMapCell(j));
  }
}
BENCHMARK(BM_LabMapOneCore)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// The laboratory as the window runs it with its map on the pool (a thread for each usable core
// but the animation's): the refresh, then the wait for the next of 60 a second, then the key,
// then the pool's results in and new jobs out. Each iteration is one change of c, up or back
// down, and lasts from the key to the refresh that first draws the whole map. The counters give
// the refreshes' time (their own work and the exchange with the pool) while the map fills.
void fillPooled(benchmark::State& state, const LabSettings& settings) {
  HeadlessHost host;
  auto screen = std::make_unique<Screen>(host);
  auto lab = std::make_unique<Laboratory>(*screen, resolveLabStart(settings));
  MapCellPool pool(std::max(1, usableCores() - 1));
  LabMapFeeder feeder(pool, nullptr);
  feeder.labAttached(*lab);
  screen->setMode();
  const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / 60));
  std::vector<double> refreshes;
  refreshes.reserve(1 << 16);
  // At the largest damping the first change is down.
  bool up = settings.c < 10;
  long long fillRefreshes = 0, fills = 0;
  for (auto _ : state) {
    lab->applyKey(KeyPress::character(up ? 'c' : 'v'));
    up = !up;
    const Clock::time_point changed = Clock::now();
    Clock::time_point tick = changed;
    feeder.exchange();
    for (;;) {
      const bool whole = lab->map().complete();
      const Clock::time_point start = Clock::now();
      lab->refreshWork();
      const Clock::time_point drawn = Clock::now();
      if (whole) {
        state.SetIterationTime(Seconds(drawn - changed).count());
        break;
      }
      tick += period;
      std::this_thread::sleep_until(tick);
      const Clock::time_point woke = Clock::now();
      feeder.exchange();
      refreshes.push_back(Seconds((drawn - start) + (Clock::now() - woke)).count());
      ++fillRefreshes;
    }
    ++fills;
  }
  std::sort(refreshes.begin(), refreshes.end());
  if (!refreshes.empty()) {
    const auto at = [&](double q) {
      return refreshes[std::min(
          refreshes.size() - 1,
          static_cast<std::size_t>(q * static_cast<double>(refreshes.size())))];
    };
    state.counters["p99_refresh_ms"] = at(0.99) * 1e3;
    state.counters["slowest_refresh_ms"] = refreshes.back() * 1e3;
  }
  state.counters["threads"] = pool.threads();
  if (fills > 0) state.counters["refreshes"] = static_cast<double>(fillRefreshes) / fills;
}
void BM_LabMapFillPooled(benchmark::State& state) {
  LabSettings settings;
  settings.links = static_cast<int>(state.range(0));
  settings.linksGiven = true;
  fillPooled(state, settings);
}
BENCHMARK(BM_LabMapFillPooled)
    ->Arg(3)
    ->Arg(5)
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same at c = 10, where single cells of five links cost the most.
void BM_LabMapFillPooledDamped(benchmark::State& state) {
  LabSettings settings;
  settings.links = static_cast<int>(state.range(0));
  settings.linksGiven = true;
  settings.c = 10;
  settings.cGiven = true;
  fillPooled(state, settings);
}
BENCHMARK(BM_LabMapFillPooledDamped)
    ->Arg(5)
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pendulums
