/*
 * Checks a software scaler, which turns a raster of palette indices into 32-bit pixels, against a
 * slow floating-point model of the same picture. Each test sets the output area and, where it
 * expects pixels, the palette before scaling into a buffer of its own, whose row length is passed
 * in pixels. Seeded random rasters supply the input. Further tests hold whole multiples to exact
 * copies, partial updates to the result of a full scaling, and empty requests to writing nothing.
 */
#include "hosts/shared/software_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "screen/palette.h"

namespace pendulums {
namespace {

std::array<std::uint32_t, 16> opaquePalette() {
  std::array<std::uint32_t, 16> p{};
  // The top byte is 255 in every entry, so a blend of any colours must keep it at 255.
  for (std::size_t i = 0; i < 16; ++i) p[i] = 0xFF000000u | paletteRgb[i];
  return p;
}

// Text-like blocks, lines and single pixels in every colour: hard edges everywhere.
Raster busyRaster(unsigned seed) {
  Raster r;
  // The standard fixes this generator's sequence, and plain remainders keep it so; a library
  // distribution could give another raster for the same seed elsewhere.
  std::mt19937 random(seed);
  for (int i = 0; i < 400; ++i) {
    const int x = static_cast<int>(random() % Raster::width);
    const int y = static_cast<int>(random() % Raster::height);
    const int w = 1 + static_cast<int>(random() % 40), h = 1 + static_cast<int>(random() % 20);
    const auto colour = static_cast<std::uint8_t>(random() % 16);
    // Blocks that start near the right or bottom edge are clipped there, so set is never called
    // outside the raster.
    for (int yy = y; yy < std::min(Raster::height, y + h); ++yy) {
      for (int xx = x; xx < std::min(Raster::width, x + w); ++xx) r.set(xx, yy, colour);
    }
  }
  return r;
}

// The accelerated path's picture from its definition, in floating point: the raster enlarged
// by whole multiples, then sampled at each output pixel's centre with the linear texture filter
// clamped at the edges.
struct Reference {
  int w, h, mx, my;
  // Held by reference: the raster must outlive the Reference and stay unchanged while it is
  // sampled.
  const Raster& raster;
  std::array<std::uint32_t, 16> palette = opaquePalette();

  static int multiple(int want, int side, int maxSide) {
    // Rounds up to the first multiple that covers the wanted side, then caps it, but never below
    // 1. For 1440 from a side of 640, (1440 + 639) / 640 gives 3 if the cap allows it; 1280 gives
    // exactly 2.
    return std::max(1, std::min(std::max(1, (want + side - 1) / side), maxSide / side));
  }
  Reference(const Raster& r, int width, int height, int maxSide)
      : w(width),
        h(height),
        mx(multiple(width, Raster::width, maxSide)),
        my(multiple(height, Raster::height, maxSide)),
        raster(r) {}

  double channel(int x, int y, int shift) const {
    const int ew = Raster::width * mx, eh = Raster::height * my;
    // The half-pixel shifts align centres, not corners. With an enlarged width of 640 and one
    // output pixel, u is 0.5 * 640 - 0.5 = 319.5, an even blend of columns 319 and 320. When both
    // widths are equal, u is x itself and no blending happens.
    const double u = (x + 0.5) * ew / w - 0.5, v = (y + 0.5) * eh / h - 0.5;
    const double fu = std::floor(u), fv = std::floor(v);
    auto texel = [&](double tx, double ty) {
      // Clamping comes before the division because tx counts enlarged columns. Where the cap
      // leaves the enlarged raster narrower than the output, u can be below 0 at the left edge,
      // and floor then gives column -1.
      const int cx = std::clamp(static_cast<int>(tx), 0, ew - 1) / mx;
      const int cy = std::clamp(static_cast<int>(ty), 0, eh - 1) / my;
      return static_cast<double>(palette[raster.at(cx, cy)] >> shift & 0xFF);
    };
    const double a = u - fu, b = v - fv;
    const double top = texel(fu, fv) * (1 - a) + texel(fu + 1, fv) * a;
    const double bottom = texel(fu, fv + 1) * (1 - a) + texel(fu + 1, fv + 1) * a;
    return top * (1 - b) + bottom * b;
  }
};

TEST(SoftwareScaler, MatchesTheEnlargedAndFilteredPictureWithinOneLevel) {
  const Raster raster = busyRaster(1);
  struct Case {
    int w, h;
  };
  // Full screen 1920 x 1080 and 1280 x 1024, the 960 x 720 window, the raster's own size, tiny
  // and odd sizes, and areas past the cap, where the linear step enlarges.
  const Case cases[] = {{1440, 1080}, {1280, 960}, {960, 720}, {640, 350},  {467, 350},
                        {1, 1},       {3, 2},      {641, 351}, {5461, 4096}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    SoftwareScaler scaler;
    scaler.setArea(c.w, c.h, upscaleSideLimit);
    scaler.setPalette(opaquePalette());
    // The filler makes a skipped pixel fail: its top byte 0x12 is 237 levels away from the
    // expected 255.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(c.w) * c.h, 0x12345678u);
    const Rect all = scaler.scaleAll(raster, out.data(), c.w);
    EXPECT_EQ(0, all.x);
    EXPECT_EQ(0, all.y);
    EXPECT_EQ(c.w, all.w);
    EXPECT_EQ(c.h, all.h);
    const Reference ref(raster, c.w, c.h, upscaleSideLimit);
    int worst = 0, worstX = 0, worstY = 0;
    // Every pixel of the smaller areas, a lattice of the larger.
    const int step = c.w * c.h > 2000000 ? 7 : 1;
    for (int y = 0; y < c.h; y += step) {
      for (int x = 0; x < c.w; x += step) {
        const std::uint32_t got = out[static_cast<std::size_t>(y) * c.w + x];
        for (int shift : {0, 8, 16, 24}) {
          const int want = static_cast<int>(std::lround(ref.channel(x, y, shift)));
          const int d = std::abs(static_cast<int>(got >> shift & 0xFF) - want);
          if (d > worst) worst = d, worstX = x, worstY = y;
        }
      }
    }
    // One level of difference is allowed for rounding; the message names the first pixel with the
    // largest error.
    EXPECT_LE(worst, 1) << "at " << worstX << "," << worstY;
  }
}

TEST(SoftwareScaler, WholeMultiplesAloneAreExactCopies) {
  const Raster raster = busyRaster(2);
  SoftwareScaler scaler;
  scaler.setArea(1280, 700, upscaleSideLimit);
  scaler.setPalette(opaquePalette());
  std::vector<std::uint32_t> out(1280 * 700);
  scaler.scaleAll(raster, out.data(), 1280);
  for (int y = 0; y < 700; ++y) {
    for (int x = 0; x < 1280; ++x) {
      // With twice the raster's size each way, every sample falls on a texel centre, so no
      // tolerance is needed. ASSERT stops at the first mismatch instead of reporting up to 896000.
      ASSERT_EQ(opaquePalette()[raster.at(x / 2, y / 2)],
                out[static_cast<std::size_t>(y) * 1280 + x])
          << x << "," << y;
    }
  }
}

// Scaling only what changed, into the picture of the raster before, gives the picture of the
// raster after: the rectangles cover every output pixel that the changes reach.
TEST(SoftwareScaler, ScalingTheChangedRectanglesGivesTheWholePicture) {
  std::mt19937 random(3);
  for (const auto& [w, h] : {std::pair{1440, 1080}, {960, 720}, {700, 500}, {333, 250}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    SoftwareScaler scaler;
    scaler.setArea(w, h, upscaleSideLimit);
    scaler.setPalette(opaquePalette());
    Raster before = busyRaster(4);
    // The shown buffer is carried from round to round and only patched, while whole is redrawn in
    // full each time as the expected picture.
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(w) * h), whole(shown.size());
    scaler.scaleAll(before, shown.data(), w);
    for (int round = 0; round < 20; ++round) {
      Raster after = before;
      // A few pixels and short runs anywhere, the corners included.
      for (int i = 0; i < 1 + round; ++i) {
        const int x = static_cast<int>(random() % Raster::width);
        const int y = static_cast<int>(random() % Raster::height);
        // Runs are 1 to 5 pixels long and stop at the right edge instead of wrapping.
        for (int k = 0; k < 1 + i % 5 && x + k < Raster::width; ++k) {
          after.set(x + k, y, static_cast<std::uint8_t>(random() % 16));
        }
      }
      // From the second round on, these two values differ from the round before, so both corners
      // are sure to change.
      after.set(0, 0, static_cast<std::uint8_t>(round % 16));
      after.set(Raster::width - 1, Raster::height - 1, static_cast<std::uint8_t>(round % 7));
      ChangedRects rects;
      // Only the first n rectangles are meaningful. They are found in raster pixels, but blending
      // carries a change into neighbouring output pixels, which scale must redraw too.
      const int n = changedRects(after, before, rects);
      for (int i = 0; i < n; ++i)
        scaler.scale(after, rects[static_cast<std::size_t>(i)], shown.data(), w);
      scaler.scaleAll(after, whole.data(), w);
      ASSERT_EQ(whole, shown) << "round " << round;
      before = after;
    }
  }
}

TEST(SoftwareScaler, NothingForAnEmptyAreaOrAnEmptyChange) {
  const Raster raster = busyRaster(6);
  SoftwareScaler scaler;
  scaler.setArea(0, 720, upscaleSideLimit);
  // A single pixel stands in for the whole output, so these calls must return before writing
  // anything.
  std::uint32_t pixel = 7;
  EXPECT_EQ(0, scaler.scaleAll(raster, &pixel, 1).w);
  // A real area again, so that the empty results below come from the rectangles: one has no width,
  // the other starts right of the raster.
  scaler.setArea(960, 720, upscaleSideLimit);
  EXPECT_EQ(0, scaler.scale(raster, Rect{10, 10, 0, 5}, &pixel, 1).w);
  EXPECT_EQ(0, scaler.scale(raster, Rect{700, 10, 5, 5}, &pixel, 1).w);
  EXPECT_EQ(7u, pixel);
}

}  // namespace
}  // namespace pendulums
