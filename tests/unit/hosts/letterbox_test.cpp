#include "hosts/shared/letterbox.h"

#include <gtest/gtest.h>

#include <string>

namespace pendulums {
namespace {

TEST(Letterbox, LargestCentredFourByThree) {
  struct Row {
    int w, h;
    PixelRect want;
  };
  const Row rows[] = {
      {1280, 1024, {0, 32, 1280, 960}},    // bands above and below
      {1920, 1080, {240, 0, 1440, 1080}},  // bands at the sides
      {1024, 768, {0, 0, 1024, 768}},      // exactly 4:3
      {961, 720, {0, 0, 960, 720}},        // one spare column goes to the right
      {1, 1, {0, 0, 1, 1}},                // never empty while the window is not
      {0, 720, {0, 0, 0, 0}},              // minimised
      {-3, 5, {0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    const PixelRect got = letterbox(r.w, r.h);
    EXPECT_EQ(r.want.x, got.x);
    EXPECT_EQ(r.want.y, got.y);
    EXPECT_EQ(r.want.w, got.w);
    EXPECT_EQ(r.want.h, got.h);
  }
}

TEST(Upscale, LeastWholeMultiplesThatCoverTheArea) {
  struct Row {
    PixelRect area;
    int maxSide;
    UpscaleSize want;
  };
  const Row rows[] = {
      {{0, 0, 1440, 1080}, 16384, {1920, 1400}},  // 3 x 4: shrunk a little, never stretched
      {{0, 0, 1280, 960}, 16384, {1280, 1050}},   // exact across, 3 down
      {{0, 0, 640, 350}, 16384, {640, 350}},      // the raster's own size
      {{0, 0, 100, 75}, 16384, {640, 350}},       // a tiny window: never below one
      {{0, 0, 5760, 4320}, 4096, {3840, 3850}},   // capped by the renderer's largest texture
      {{0, 0, 800, 600}, 300, {640, 350}},        // even a cap below the raster keeps one
  };
  for (const Row& r : rows) {
    const UpscaleSize got = upscaleFor(r.area, r.maxSide);
    EXPECT_EQ(r.want.w, got.w) << r.area.w << "x" << r.area.h;
    EXPECT_EQ(r.want.h, got.h) << r.area.w << "x" << r.area.h;
  }
}

}  // namespace
}  // namespace pendulums
