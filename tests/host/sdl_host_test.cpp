#include "hosts/sdl/sdl_host.h"

#include <gtest/gtest.h>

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

TEST(FramePacer, DueTimesFollowTheAbsoluteClockWithoutDrift) {
  // A clock of 1000 ticks a second: 1/60 s is not a whole number of ticks.
  FramePacer pacer(1000, 60);
  std::uint64_t due = pacer.shown(5000);
  EXPECT_EQ(5016u, due);
  for (int n = 2; n <= 600; ++n) due = pacer.shown(due);
  // Ten seconds later exactly, not 600 x 16 ticks.
  EXPECT_EQ(15000u, due);
  EXPECT_EQ(0u, pacer.restarts());
}

TEST(FramePacer, LateByLessThanAFrameCatchesUpWithoutRestarting) {
  FramePacer pacer(6000, 60);  // 100 ticks a frame
  EXPECT_EQ(100u, pacer.shown(0));
  EXPECT_EQ(200u, pacer.shown(190));  // 90 ticks late: the next is still due on the grid
  EXPECT_EQ(300u, pacer.shown(200));
  EXPECT_EQ(0u, pacer.restarts());
}

TEST(FramePacer, AStallRestartsTheCountInsteadOfRushing) {
  FramePacer pacer(6000, 60);
  EXPECT_EQ(100u, pacer.shown(0));
  EXPECT_EQ(200u, pacer.shown(100));
  // Shown at 750 instead of 200: a whole frame and more behind.
  EXPECT_EQ(850u, pacer.shown(750));
  EXPECT_EQ(1u, pacer.restarts());
  EXPECT_EQ(950u, pacer.shown(850));
}

}  // namespace
}  // namespace pendulums
