// Clipping a segment to the viewport before it is drawn: what is kept, where its ends land, and
// that nothing outside is ever kept.

#include "screen/line_clip.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>

namespace pendulums {
namespace {

constexpr Viewport box{10, 20, 100, 80, true};

struct ClipCase {
  const char* what;
  double x0, y0, x1, y1;
  std::optional<PixelSegment> kept;
};

TEST(LineClip, KeepsThePartInsideWithEndsOnTheBounds) {
  const ClipCase cases[] = {
      {"inside: only rounded, halves to even", 20.5, 30.5, 90.5, 70.4,
       PixelSegment{20, 30, 90, 70}},
      {"inside, reversed", 90, 70, 20, 30, PixelSegment{90, 70, 20, 30}},
      {"a single pixel", 50, 50, 50, 50, PixelSegment{50, 50, 50, 50}},
      {"on the corners", 10, 20, 100, 80, PixelSegment{10, 20, 100, 80}},
      {"in from the left", -90, 50, 60, 50, PixelSegment{10, 50, 60, 50}},
      {"out through the bottom", 40, 60, 40, 1e6, PixelSegment{40, 60, 40, 80}},
      {"across, both ends far out", -1e9, 50, 1e9, 50, PixelSegment{10, 50, 100, 50}},
      // At this length the ends worked out on the bounds fall a few pixels beyond them.
      {"across, so far out the ends overshoot", -2e16, 50, 2e16, 50, PixelSegment{10, 50, 100, 50}},
      {"diagonally through two bounds", 0, 10, 120, 130, PixelSegment{10, 20, 70, 80}},
      {"along the top bound", -5, 20, 200, 20, PixelSegment{10, 20, 100, 20}},
      {"parallel, above", 0, 19.9, 200, 19.9, std::nullopt},
      {"parallel, to the right", 101, 0, 101, 200, std::nullopt},
      {"past a corner", 95, 0, 120, 30, std::nullopt},
      {"short of the left bound", 0, 50, 9.9, 50, std::nullopt},
      {"a single pixel outside", 5, 50, 5, 50, std::nullopt},
      {"ends whose difference overflows", -DBL_MAX, 50, DBL_MAX, 50, std::nullopt},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<PixelSegment> kept = clipToViewport(c.x0, c.y0, c.x1, c.y1, box);
    ASSERT_EQ(kept.has_value(), c.kept.has_value());
    if (!kept) continue;
    EXPECT_EQ(kept->x0, c.kept->x0);
    EXPECT_EQ(kept->y0, c.kept->y0);
    EXPECT_EQ(kept->x1, c.kept->x1);
    EXPECT_EQ(kept->y1, c.kept->y1);
  }
}

}  // namespace
}  // namespace pendulums
