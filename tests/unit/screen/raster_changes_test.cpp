#include "screen/raster_changes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace pendulums {
namespace {

Raster patterned() {
  Raster r;
  for (int y = 0; y < Raster::height; ++y) {
    for (int x = 0; x < Raster::width; ++x) r.set(x, y, static_cast<std::uint8_t>((x ^ y) % 16));
  }
  return r;
}

TEST(ChangedRects, EachChangedBandNarrowedToItsChangedColumns) {
  const Raster before = patterned();
  ChangedRects rects;
  EXPECT_EQ(0, changedRects(before, before, rects));

  Raster after = before;
  auto flip = [&](int x, int y) {
    after.set(x, y, static_cast<std::uint8_t>((before.at(x, y) + 1) % 16));
  };
  flip(639, 349);  // the last pixel, in the short last band
  flip(3, 15);     // two rows of the second band, different columns
  flip(200, 27);
  flip(9, 28);  // the third band's first row
  ASSERT_EQ(3, changedRects(after, before, rects));
  auto expect = [&](int i, Rect want) {
    SCOPED_TRACE(i);
    EXPECT_EQ(want.x, rects[static_cast<std::size_t>(i)].x);
    EXPECT_EQ(want.y, rects[static_cast<std::size_t>(i)].y);
    EXPECT_EQ(want.w, rects[static_cast<std::size_t>(i)].w);
    EXPECT_EQ(want.h, rects[static_cast<std::size_t>(i)].h);
  };
  expect(0, {3, 15, 198, 13});
  expect(1, {9, 28, 1, 1});
  expect(2, {639, 349, 1, 1});
}

// What a host keeps of the shown picture: copying only the changed rectangles must leave it
// equal to the new raster, refresh after refresh.
TEST(ChangedRects, CopyingThemBringsTheShownPictureUpToDate) {
  std::mt19937 random(7);
  Raster shown = patterned();
  Raster now = shown;
  for (int round = 0; round < 50; ++round) {
    for (int i = 0; i < 1 + round; ++i) {
      const int x = static_cast<int>(random() % Raster::width);
      const int y = static_cast<int>(random() % Raster::height);
      now.set(x, y, static_cast<std::uint8_t>(random() % 16));
    }
    now.set(0, 0, static_cast<std::uint8_t>(round % 16));
    ChangedRects rects;
    const int count = changedRects(now, shown, rects);
    copyRects(now, rects, count, shown);
    ASSERT_EQ(now.pixels, shown.pixels) << "round " << round;
    EXPECT_EQ(0, changedRects(now, shown, rects));
  }
}

}  // namespace
}  // namespace pendulums
