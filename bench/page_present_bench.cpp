#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/fastest.h"
#include "bench/two_refreshes.h"
#include "hosts/browser/page_frame.h"
#include "screen/palette_expansion.h"

namespace pendulums {
namespace {

// The page's side of a refresh, before the canvas, as the page does it (PageFrame): what changed
// since the last raster shown, kept, and only those rows expanded to the canvas's bytes; "rows"
// is the height of the rectangle handed to the canvas. Native code here; the page's own figures
// come from make web-bench.
void BM_PageChangedRows(benchmark::State& state) {
  auto refreshes = std::make_unique<TwoRefreshes>();
  auto frame = std::make_unique<PageFrame>();
  frame->update(refreshes->first);
  bool forward = true;
  long long rows = 0;
  for (auto _ : state) {
    rows += frame->update(forward ? refreshes->second : refreshes->first).h;
    forward = !forward;
    benchmark::DoNotOptimize(frame->rgba());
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
