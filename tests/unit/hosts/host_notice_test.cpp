// The host's line beside the picture: in a band where the letterbox leaves one with room, never
// over the picture then; else across the picture's bottom edge within the surround below its
// frame; nothing where neither fits.
#include "hosts/shared/host_notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/raster.h"
#include "words/catalogue.h"

namespace pendulums {
namespace {

bool inside(const PixelRect& inner, const PixelRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool overlaps(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(HostNotice, InABandWhereOneHasRoomElseOverThePicturesFoot) {
  struct Row {
    int w, h;
    bool overPicture;
    int scale, lines;  // 0 lines: nothing fits
  };
  const Row rows[] = {
      {1280, 1024, false, 1, 1},  // the band below, 32 pixels
      {1920, 1080, false, 2, 6},  // beside, 240 wide
      {1600, 900, false, 1, 3},   // beside, 200 wide
      {1024, 768, true, 2, 2},    // exactly 4:3: across the foot
      {960, 720, true, 2, 2},     // the window it opens in
      {2560, 1440, false, 2, 5},  // beside, 320 wide
      {390, 844, false, 1, 2},    // a tall window: below
      {64, 48, false, 1, 0},      // too small for either
  };
  const std::string hint = words().hostLines.hint;
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    HostNotice n;
    n.layOut(hint, r.w, r.h);
    EXPECT_EQ(r.lines, n.lineCount());
    if (r.lines == 0) {
      EXPECT_TRUE(n.empty());
      continue;
    }
    EXPECT_EQ(r.overPicture, n.overPicture());
    EXPECT_EQ(r.scale, n.scale());
    const PixelRect picture = letterbox(r.w, r.h);
    const PixelRect box = n.box();
    EXPECT_TRUE(inside(box, PixelRect{0, 0, r.w, r.h}));
    const PixelRect text{n.textX(), n.textY(), n.textWidth() * n.scale(),
                         n.textHeight() * n.scale()};
    EXPECT_TRUE(inside(text, box));
    EXPECT_LE(n.textWidth(), HostNotice::maxTextWidth);
    EXPECT_LE(n.textHeight(), HostNotice::maxTextHeight);
    if (r.overPicture) {
      EXPECT_TRUE(inside(box, picture));
      EXPECT_EQ(picture.y + picture.h, box.y + box.h);
      // Below the frame, whose last row is raster row 313.
      EXPECT_LE(box.h * Raster::height, 36 * picture.h);
    } else {
      EXPECT_FALSE(overlaps(box, picture));
    }
  }
}

// Wrapped at spaces into the block, each glyph the font's, in ink on paper and nothing else.
TEST(HostNotice, DrawsTheWordsInInkOnPaper) {
  HostNotice n;
  n.layOut("Paused: any key goes on", 1920, 1080);
  ASSERT_FALSE(n.empty());
  int inkAtOne = 0;
  for (const int scale : {1, 3}) {
    const int w = n.textWidth() * scale, h = n.textHeight() * scale;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), 7);
    n.draw(scale, pixels.data(), w, 1, 0);
    int ink = 0, other = 0;
    for (const std::uint32_t p : pixels) {
      ink += p == 1;
      other += p != 0 && p != 1;
    }
    EXPECT_EQ(0, other);
    EXPECT_GT(ink, 0);
    // At three times the scale, nine times the ink.
    if (scale == 1) {
      inkAtOne = ink;
    } else {
      EXPECT_EQ(9 * inkAtOne, ink);
    }
  }
  // A word longer than any line fits nowhere.
  n.layOut(std::string(100, 'x'), 1920, 1080);
  EXPECT_TRUE(n.empty());
}

}  // namespace
}  // namespace pendulums
