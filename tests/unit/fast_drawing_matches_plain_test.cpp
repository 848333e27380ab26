// The fast paths of the drawing and the presentation give exactly the pictures of the plain
// algorithms: a reference flood fill, the palette applied pixel by pixel, and a picture digest
// pinned with the plain code before any fast path existed.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "presentation/frame.h"
#include "screen/palette.h"
#include "screen/palette_expansion.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_run.h"

namespace pendulums::test {
namespace {

// A small fixed generator, so that every run sees the same cases.
struct Rng {
  std::uint64_t s;
  std::uint64_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  double uniform(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53;
  }
};

std::uint64_t digest(const Raster& r, std::uint64_t h) {
  for (std::uint8_t p : r.pixels) h = (h ^ p) * 0x100000001B3ull;
  return h;
}

// Four-connected fill inside the viewport by a queue of single pixels: slow and plainly right.
void referenceFill(Raster& r, const Viewport& vp, int xs, int ys, std::uint8_t c) {
  if (xs < vp.left || xs > vp.right || ys < vp.top || ys > vp.bottom || r.at(xs, ys) == c) return;
  std::deque<std::pair<int, int>> todo{{xs, ys}};
  r.set(xs, ys, c);
  while (!todo.empty()) {
    auto [x, y] = todo.front();
    todo.pop_front();
    const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
    for (int i = 0; i < 4; ++i) {
      if (nx[i] < vp.left || nx[i] > vp.right || ny[i] < vp.top || ny[i] > vp.bottom) continue;
      if (r.at(nx[i], ny[i]) == c) continue;
      r.set(nx[i], ny[i], c);
      todo.emplace_back(nx[i], ny[i]);
    }
  }
}

// Random viewports scribbled with lines and circles in a few colours, then filled from random
// seeds: wide and narrow regions, runs cut by the viewport's edges, seeds on the boundary colour.
TEST(DrawingSpeed, FillMatchesPlainFloodFill) {
  Rng rng{0x9E3779B97F4A7C15ull};
  HeadlessHost host;
  auto screen = std::make_unique<Screen>(host);
  screen->setMode();
  for (int round = 0; round < 300; ++round) {
    const int left = rng.below(600), top = rng.below(320);
    const int right = left + 1 + rng.below(Raster::width - 1 - left);
    const int bottom = top + 1 + rng.below(Raster::height - 1 - top);
    screen->setViewport(left, top, right, bottom, rng.below(16), rng.below(2) ? rng.below(16) : -1);
    const int w = right - left + 1, h = bottom - top + 1;
    const int shapes = rng.below(40);
    for (int i = 0; i < shapes; ++i) {
      const int colour = rng.below(3);
      auto px = [&] { return static_cast<float>(rng.below(w + 20) - 10); };
      auto py = [&] { return static_cast<float>(rng.below(h + 20) - 10); };
      if (rng.below(2)) {
        screen->drawLine({px(), py()}, {px(), py()}, colour);
      } else {
        screen->drawCircle({px(), py()}, static_cast<float>(rng.below(60)), colour);
      }
    }
    auto expected = std::make_unique<Raster>(screen->raster());
    const int xs = rng.below(w), ys = rng.below(h);
    const auto c = static_cast<std::uint8_t>(rng.below(3));
    referenceFill(*expected, screen->viewport(), left + xs, top + ys, c);
    screen->paint({static_cast<float>(xs), static_cast<float>(ys)}, c);
    ASSERT_TRUE(samePicture(screen->raster(), *expected))
        << "round " << round << ", viewport (" << left << "," << top << ")-(" << right << ","
        << bottom << "), seed (" << xs << "," << ys << ")";
  }
}

TEST(DrawingSpeed, PresentAppliesThePaletteToEveryPixel) {
  Rng rng{12345};
  auto raster = std::make_unique<Raster>();
  for (auto& p : raster->pixels) p = static_cast<std::uint8_t>(rng.below(16));
  // A pitch wider than the raster: the pixels past each row's end stay as they were.
  constexpr int pitch = Raster::width + 3;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(pitch) * Raster::height, 0x12345678u);
  for (auto expand : {expandRaster, expandRasterPortable}) {
    std::fill(out.begin(), out.end(), 0x12345678u);
    expand(*raster, out.data(), pitch);
    for (int y = 0; y < Raster::height; ++y) {
      for (int x = 0; x < pitch; ++x) {
        const std::uint32_t want =
            x < Raster::width ? 0xFF000000u | kPalette[raster->at(x, y)] : 0x12345678u;
        ASSERT_EQ(out[static_cast<std::size_t>(y * pitch + x)], want) << x << "," << y;
      }
    }
  }
}

// Frames of every kind (upright, folded, far off the viewport, diverged) and loose primitives,
// digested after each call. The value was taken from the plain per-pixel code.
TEST(DrawingSpeed, PicturesAreThoseOfThePlainCode) {
  Rng rng{2024};
  auto p = std::make_unique<Prepared>();
  Screen& screen = p->screen;
  std::uint64_t h = 0xCBF29CE484222325ull;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(Raster::width) * Raster::height);
  for (int i = 0; i < 400; ++i) {
    PendulumState s;
    const double spread = i % 10 == 0 ? 200.0 : 3.5;
    for (int k = 0; k < 3; ++k) s[k] = rng.uniform(-spread, spread);
    ModelParams m;
    m.y0 = rng.below(2) ? 0.0 : 3.0;
    m.a = rng.uniform(0, 0.5);
    m.w = rng.uniform(0, 100);
    drawFrame(screen, s, rng.uniform(0, 50), m, {12, 9, 14});
    h = digest(screen.raster(), h);
    const auto point = [&] {
      return PointF{static_cast<float>(rng.uniform(-4, 4)), static_cast<float>(rng.uniform(-2, 6))};
    };
    screen.drawLine(point(), point(), rng.below(16));
    screen.drawCircle(point(), static_cast<float>(rng.uniform(0, 1.5)), rng.below(16));
    screen.paint(point(), rng.below(16));
    h = digest(screen.raster(), h);
    if (i % 50 == 0) {
      expandRaster(screen.raster(), out.data(), Raster::width);
      for (std::uint32_t v : out) h = (h ^ v) * 0x100000001B3ull;
    }
  }
  EXPECT_TRUE(surroundIntact(screen.raster()));
  EXPECT_EQ(h, 17010355624814909644u);
}

}  // namespace
}  // namespace pendulums::test
