#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/fastest.h"
#include "bench/two_refreshes.h"
#include "screen/palette_expansion.h"
#include "screen/raster_changes.h"

namespace pendulums {
namespace {

// The page's side of a refresh, before the canvas: what changed since the last raster shown, kept,
// and only those rows expanded to the canvas's bytes. Native code here; the page's own figures
// come from make web-bench.
void BM_PageChangedRows(benchmark::State& state) {
  auto refreshes = std::make_unique<TwoRefreshes>();
  auto shown = std::make_unique<Raster>(refreshes->first);
  std::vector<std::uint32_t> rgba(Raster::width * Raster::height);
  ChangedRects rects;
  bool forward = true;
  long long rows = 0;
  for (auto _ : state) {
    const Raster& now = forward ? refreshes->second : refreshes->first;
    const int n = changedRects(now, *shown, rects);
    copyRects(now, rects, n, *shown);
    for (int i = 0; i < n; ++i) {
      const Rect& r = rects[static_cast<std::size_t>(i)];
      expandRowsAs(PixelOrder::rgbaBytes, now, r.y, r.h, rgba.data(), Raster::width);
      rows += r.h;
    }
    forward = !forward;
    benchmark::DoNotOptimize(rgba.data());
    benchmark::ClobberMemory();
  }
  state.counters["rows"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PageChangedRows)->ComputeStatistics("min", fastestRepetition);

// The whole raster expanded, as the page did for every refresh.
void BM_PageWholeRaster(benchmark::State& state) {
  auto refreshes = std::make_unique<TwoRefreshes>();
  std::vector<std::uint32_t> rgba(Raster::width * Raster::height);
  for (auto _ : state) {
    expandRasterAs(PixelOrder::rgbaBytes, refreshes->second, rgba.data(), Raster::width);
    benchmark::DoNotOptimize(rgba.data());
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = Raster::height;
}
BENCHMARK(BM_PageWholeRaster)->ComputeStatistics("min", fastestRepetition);

}  // namespace
}  // namespace pendulums
