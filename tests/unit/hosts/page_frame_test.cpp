// The page's side of a refresh: the canvas's bytes follow the raster, and the rectangle handed to
// the canvas holds every pixel that changed.
#include "hosts/browser/page_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "screen/palette_expansion.h"

namespace pendulums {
namespace {

bool sameBytes(const PageFrame& frame, const Raster& raster) {
  std::vector<std::uint32_t> want(Raster::width * Raster::height);
  expandRasterAs(PixelOrder::rgbaBytes, raster, want.data(), Raster::width);
  return std::equal(want.begin(), want.end(), frame.rgba());
}

TEST(PageFrame, TheCanvasGetsARectangleAroundEveryChange) {
  auto frame = std::make_unique<PageFrame>();
  auto raster = std::make_unique<Raster>();
  const Rect whole{0, 0, Raster::width, Raster::height};
  auto expectRect = [](const Rect& got, const Rect& want) {
    EXPECT_EQ(want.x, got.x);
    EXPECT_EQ(want.y, got.y);
    EXPECT_EQ(want.w, got.w);
    EXPECT_EQ(want.h, got.h);
  };
  expectRect(frame->update(*raster), whole);   // the first is drawn whole
  expectRect(frame->update(*raster), Rect{});  // nothing changed, nothing to copy

  // Two pixels far apart: one rectangle around both, whatever the bands between them.
  raster->set(3, 10, 12);
  raster->set(600, 300, 9);
  const Rect both = frame->update(*raster);
  EXPECT_LE(both.x, 3);
  EXPECT_LE(both.y, 10);
  EXPECT_GE(both.x + both.w, 601);
  EXPECT_GE(both.y + both.h, 301);
  EXPECT_TRUE(sameBytes(*frame, *raster));

  frame->drawWholeNext();
  expectRect(frame->update(*raster), whole);
  EXPECT_TRUE(sameBytes(*frame, *raster));
}

}  // namespace
}  // namespace pendulums
