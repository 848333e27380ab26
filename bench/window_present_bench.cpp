#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/fastest.h"
#include "bench/two_refreshes.h"
#include "hosts/shared/software_scaler.h"
#include "screen/palette.h"

namespace pendulums {
namespace {

// The window drawn on the processor at 1920 x 1080 full screen: a 1440 x 1080 letterbox.
constexpr int areaWidth = 1440, areaHeight = 1080;

struct Window {
  SoftwareScaler scaler;
  std::vector<std::uint32_t> pixels =
      std::vector<std::uint32_t>(static_cast<std::size_t>(areaWidth) * areaHeight);
  Window() {
    scaler.setArea(areaWidth, areaHeight, upscaleSideLimit);
    std::array<std::uint32_t, 16> palette{};
    for (std::size_t i = 0; i < 16; ++i) palette[i] = 0xFF000000u | paletteRgb[i];
    scaler.setPalette(palette);
  }
};

// What a refresh costs on the window: finding what changed since the last one shown and
// scaling only that, back and forth between the two refreshes so that each is a real change.
void BM_PresentChangedRegion(benchmark::State& state) {
  auto refreshes = std::make_unique<TwoRefreshes>();
  auto window = std::make_unique<Window>();
  window->scaler.scaleAll(refreshes->first, window->pixels.data(), areaWidth);
  ChangedRects rects;
  bool forward = true;
  long long scaled = 0;
  for (auto _ : state) {
    const Raster& now = forward ? refreshes->second : refreshes->first;
    const Raster& before = forward ? refreshes->first : refreshes->second;
    const int n = changedRects(now, before, rects);
    for (int i = 0; i < n; ++i) {
      const Rect r = window->scaler.scale(now, rects[static_cast<std::size_t>(i)],
                                          window->pixels.data(), areaWidth);
      scaled += static_cast<long long>(r.w) * r.h;
    }
    forward = !forward;
    benchmark::DoNotOptimize(window->pixels.data());
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] =
      benchmark::Counter(static_cast<double>(scaled), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PresentChangedRegion)->ComputeStatistics("min", fastestRepetition);

// The same refresh scaled whole, as after the window changes size or is exposed.
void BM_PresentWholeRaster(benchmark::State& state) {
  auto refreshes = std::make_unique<TwoRefreshes>();
  auto window = std::make_unique<Window>();
  for (auto _ : state) {
    window->scaler.scaleAll(refreshes->second, window->pixels.data(), areaWidth);
    benchmark::DoNotOptimize(window->pixels.data());
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = areaWidth * areaHeight;
}
BENCHMARK(BM_PresentWholeRaster)->ComputeStatistics("min", fastestRepetition);

}  // namespace
}  // namespace pendulums
