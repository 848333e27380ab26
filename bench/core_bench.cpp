/*
 * Times the work behind one animation frame piece by piece: the derivative, the integration step,
 * drawing, clearing the viewport and expanding the raster to 32-bit pixels. Parameters, state and
 * buffers are set up before each timed loop, so only the loop body counts. The fastest repetition
 * of each benchmark is reported as "min", which bench/main.cpp reads for its speed ratios.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/fastest.h"
#include "hosts/headless/headless_host.h"
#include "screen/palette_expansion.h"
#include "screen/screen.h"
#include "sim/derivative.h"
#include "sim/rk4.h"
#include "story/scene_table.h"
#include "story/tower.h"
#include "story/world_window.h"

namespace pendulums {
namespace {

// Scene 3's settings with the pendulum pushed a little off upright: a typical animation frame.
const Scene& typicalScene = sceneTable[3];

// Mass ratios are derived first, then the scene is applied over them. The state and dt that
// applyScene also fills are dropped here: callers take pushedState and typicalScene.dt instead.
ModelParams sceneParams() {
  ModelParams p;
  deriveMassRatios(p);
  PendulumState unused;
  double dt = 0;
  applyScene(typicalScene, unused, p, dt);
  return p;
}

PendulumState pushedState() {
  PendulumState s;
  s[PendulumState::theta1] = 0.12;
  s[PendulumState::theta2] = -0.21;
  s[PendulumState::theta3] = 0.17;
  s[PendulumState::omega1] = 1;
  s[PendulumState::omega2] = -2;
  s[PendulumState::omega3] = 1;
  s[PendulumState::time] = 0.37;
  return s;
}

// The screen as start-up leaves it: light-blue surround, framed black viewport, world window.
struct PreparedScreen {
  // Must stay declared before screen: members are built in this order, and screen is given host.
  HeadlessHost host;
  Screen screen{host};
  PreparedScreen() { prepareScreen(screen); }
};

constexpr std::array<int, 3> bobColours{12, 9, 14};

void BM_ComputeDerivative(benchmark::State& state) {
  const ModelParams p = sceneParams();
  PendulumState s = pushedState();
  for (auto _ : state) {
    // Makes the compiler treat s as changed, so the derivative is worked out again on each pass
    // instead of once before the loop.
    benchmark::DoNotOptimize(s);
    PendulumState f = computeDerivative(s, p);
    benchmark::DoNotOptimize(f);
  }
}
BENCHMARK(BM_ComputeDerivative)->ComputeStatistics("min", fastestRepetition);

void BM_Rk4Step(benchmark::State& state) {
  const ModelParams p = sceneParams();
  PendulumState s = pushedState();
  Rk4Work work;
  for (auto _ : state) {
    // s is carried over, so successive iterations step along one trajectory rather than repeating
    // the same step.
    rk4Step(s, work, p, typicalScene.dt);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_Rk4Step)->ComputeStatistics("min", fastestRepetition);

void BM_DrawFrame(benchmark::State& state) {
  auto prepared = std::make_unique<PreparedScreen>();
  const ModelParams p = sceneParams();
  const PendulumState s = pushedState();
  for (auto _ : state) {
    drawFrame(prepared->screen, s, 0.37, p, bobColours);
    benchmark::DoNotOptimize(prepared->screen.raster().pixels.data());
    // With the pixel pointer handed out above, this forces the raster writes to memory, so none
    // can be dropped as unread.
    benchmark::ClobberMemory();
  }
}
// bench/main.cpp finds its targets by function name and skips one it can't find, so a rename
// silently drops the check. Here 30 us against 20 us for BM_ClearViewport gives 1.5, just met.
BENCHMARK(BM_DrawFrame)->ComputeStatistics("min", fastestRepetition);

// What the animation loop does per frame, without the key poll.
void BM_Frame(benchmark::State& state) {
  auto prepared = std::make_unique<PreparedScreen>();
  const ModelParams p = sceneParams();
  PendulumState s = pushedState();
  Rk4Work work;
  double drawTime = 0;
  for (auto _ : state) {
    // Three steps make one frame, so drawTime moves on by 3 dt before each drawing.
    for (int i = 0; i < 3; ++i) {
      rk4Step(s, work, p, typicalScene.dt);
      drawTime += typicalScene.dt;
    }
    drawFrame(prepared->screen, work.stageState, drawTime, p, bobColours);
    benchmark::DoNotOptimize(prepared->screen.raster().pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Frame)->ComputeStatistics("min", fastestRepetition);

void BM_ClearViewport(benchmark::State& state) {
  auto prepared = std::make_unique<PreparedScreen>();
  for (auto _ : state) {
    prepared->screen.clearViewport();
    benchmark::DoNotOptimize(prepared->screen.raster().pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearViewport)->ComputeStatistics("min", fastestRepetition);

void BM_Present(benchmark::State& state) {
  auto prepared = std::make_unique<PreparedScreen>();
  // Drawn once, untimed, so that the expansion reads a real frame.
  drawFrame(prepared->screen, pushedState(), 0.37, sceneParams(), bobColours);
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(Raster::width) * Raster::height);
  for (auto _ : state) {
    expandRaster(prepared->screen.raster(), picture.data(), Raster::width);
    benchmark::DoNotOptimize(picture.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Present)->ComputeStatistics("min", fastestRepetition);

// The floor of BM_Present: writing the same 32-bit picture with one value.
void BM_Fill32(benchmark::State& state) {
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(Raster::width) * Raster::height);
  std::uint32_t value = 0xFF000000u;
  for (auto _ : state) {
    // Hides the constant, so the fill can't be specialised for a value known at compile time.
    benchmark::DoNotOptimize(value);
    std::fill(picture.begin(), picture.end(), value);
    benchmark::DoNotOptimize(picture.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Fill32)->ComputeStatistics("min", fastestRepetition);

}  // namespace
}  // namespace pendulums
