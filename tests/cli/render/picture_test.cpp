/*
 * Writes PNG and GIF files from known rasters, reads them back with the test readers and compares
 * pixels, sizes, palettes and frame timing with values worked out here. The GIF tests share a
 * fixture whose roundTrip writes and rereads a movie, and whose expectShowsEach then walks the
 * movie's clock to see that each source raster is on view when its turn comes. Failed and
 * abandoned writes are checked by listing the temporary folder, which must end up empty.
 */
#include "tools/export/picture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "screen/palette.h"
#include "tests/cli/render/render_test_support.h"
#include "tests/support/pictures.h"
#include "tools/export/gif_writer.h"

namespace pendulums {
namespace {

using test::GifMovie;
using test::PngPicture;
using test::TempFolder;

// Every colour on every row, shifted by the row, so that a wrong row or column map shows.
Raster patterned() {
  // The colour changes every 3 columns and moves on by one per row: (0,0) has 0, while (3,0) and
  // (0,1) both have 1. Neighbouring rows therefore differ at every pixel, and a row map that is
  // off by one cannot pass.
  Raster r;
  for (int y = 0; y < Raster::height; ++y) {
    for (int x = 0; x < Raster::width; ++x)
      r.set(x, y, static_cast<std::uint8_t>((x / 3 + y) % 16));
  }
  return r;
}

// Both corners are included, so equal left and right with equal top and bottom paint a single
// pixel.
void paintBlock(Raster& r, int left, int top, int right, int bottom, std::uint8_t colour) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) r.set(x, y, colour);
  }
}

std::vector<std::uint32_t> palette() {
  return {paletteRgb.begin(), paletteRgb.end()};
}

TEST(Png, ReadsBackAsTheRasterWithIndexEqualToColourNumber) {
  struct Case {
    PictureLayout layout;
    int width, height;
  };
  const Case cases[] = {{{false, 1}, 640, 350}, {{true, 1}, 640, 480}, {{false, 2}, 1280, 700}};
  const Raster raster = patterned();
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "stretch " << c.layout.stretch << " scale " << c.layout.scale);
    // All three cases write to the same path, so the second and third also replace an existing
    // file, and the folder listing at the end of each shows that nothing is left beside it.
    const std::string path = folder.file("p.png");
    std::string error;
    ASSERT_TRUE(writePng(path, raster, c.layout, error)) << error;
    PngPicture png;
    ASSERT_TRUE(test::readPng(path, png, error)) << error;
    EXPECT_EQ(png.bitDepth, 4);
    EXPECT_EQ(png.colourType, 3);  // indexed
    EXPECT_EQ(png.palette, palette());
    ASSERT_EQ(png.width, c.width);
    ASSERT_EQ(png.height, c.height);
    std::vector<std::uint8_t> expected;
    for (int y = 0; y < c.height; ++y) {
      // Stretched row y shows raster row floor(y * 350 / 480).
      const int row = c.layout.stretch ? y * 350 / 480 : y / c.layout.scale;
      // At scale 2, columns 0 and 1 both show raster column 0. In the stretched case the scale is
      // 1 and only rows repeat; the last one, 479, shows 479 * 350 / 480 = 349.
      for (int x = 0; x < c.width; ++x) expected.push_back(raster.at(x / c.layout.scale, row));
    }
    EXPECT_TRUE(test::samePicture(test::view(png.pixels, png.width, png.height),
                                  test::view(expected, c.width, c.height)));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"p.png"});
  }
}

TEST(Png, StretchRepeatsEveryRasterRowOnceOrTwice) {
  const PictureLayout stretched{true, 1};
  EXPECT_EQ(stretched.sourceRow(0), 0);
  EXPECT_EQ(stretched.sourceRow(479), 349);
  int repeated = 0;
  for (int y = 1; y < 480; ++y) {
    const int step = stretched.sourceRow(y) - stretched.sourceRow(y - 1);
    ASSERT_TRUE(step == 0 || step == 1) << "row " << y;
    repeated += step == 0 ? 1 : 0;
  }
  // From row 0 to row 349 in 479 steps of 0 or 1 takes 349 ones, which leaves 130 repeats.
  EXPECT_EQ(repeated, 480 - 350);
}

TEST(Png, PathInAMissingFolderFailsAndLeavesNothing) {
  TempFolder folder;
  std::string error;
  EXPECT_FALSE(writePng(folder.file("missing/p.png"), patterned(), PictureLayout{}, error));
  EXPECT_NE(error.find("missing/p.png"), std::string::npos) << error;
  EXPECT_TRUE(folder.entries().empty());
}

class GifWriterTest : public testing::Test {
 protected:
  // Writes the rasters with these delays and reads the file back.
  GifMovie roundTrip(const std::vector<Raster>& rasters, const std::vector<int>& delays) {
    // The checks in this method are EXPECT and not ASSERT because it returns a value, and ASSERT
    // can only leave a function returning void. After a failure it carries on and may return an
    // incomplete movie.
    const std::string path = folder_.file("g.gif");
    GifWriter writer;
    std::string error;
    EXPECT_TRUE(writer.open(path, error)) << error;
    for (std::size_t i = 0; i < rasters.size(); ++i) {
      EXPECT_TRUE(writer.addFrame(rasters[i], delays[i], error)) << error;
    }
    EXPECT_TRUE(writer.finish(error)) << error;
    GifMovie movie;
    EXPECT_TRUE(test::readGif(path, movie, error)) << error;
    EXPECT_EQ(folder_.entries(), std::vector<std::string>{"g.gif"});
    return movie;
  }

  // Each source raster, stretched, is what the viewer shows from the moment it was added.
  static void expectShowsEach(const GifMovie& movie, const std::vector<Raster>& rasters,
                              const std::vector<int>& delays) {
    // Time in hundredths of a second at which source i was added. Several sources may fall in one
    // merged frame: with delays of 2, source 3 starts at 6, inside a frame that runs from 4 to 10.
    long long t = 0;
    for (std::size_t i = 0; i < rasters.size(); ++i) {
      const test::GifFrame* frame = movie.at(t);
      ASSERT_NE(frame, nullptr) << "source " << i << " at " << t << " cs";
      const PictureLayout stretched{true, 1};
      EXPECT_TRUE(test::samePicture(
          test::view(frame->canvas, movie.width, movie.height),
          test::view(layOut(rasters[i], stretched), stretched.width(), stretched.height())))
          << "source " << i;
      t += delays[i];
    }
    // A frame's end is not part of it, so nothing shows at the total time, and the last frame must
    // end exactly there.
    EXPECT_EQ(movie.at(t), nullptr);
    EXPECT_EQ(movie.frames.back().start + movie.frames.back().delay, t);
  }

  // Google Test makes a new fixture object for each test, so each starts with an empty folder and
  // the folder listings see only that test's files.
  TempFolder folder_;
};

TEST_F(GifWriterTest, StoresChangedRectanglesAndMergesUnchangedFrames) {
  const Raster a = patterned();
  Raster b = a;
  paintBlock(b, 100, 50, 120, 60, 15);
  Raster c = b;
  // The pattern has (10 / 3 + 300) % 16 = 15 here, so painting 0 does change the pixel.
  paintBlock(c, 10, 300, 10, 300, 0);  // one pixel far away, with the block kept
  paintBlock(c, 600, 20, 630, 22, 3);
  Raster d;  // everything different
  const std::vector<Raster> rasters = {a, a, b, b, b, c, d, d};
  const std::vector<int> delays(rasters.size(), 2);
  const GifMovie movie = roundTrip(rasters, delays);

  EXPECT_EQ(movie.version, "GIF89a");
  EXPECT_EQ(movie.width, 640);
  EXPECT_EQ(movie.height, 480);
  EXPECT_EQ(movie.palette, palette());
  EXPECT_TRUE(movie.loops);
  ASSERT_EQ(movie.frames.size(), 4u);
  std::vector<int> stored;
  for (const auto& f : movie.frames) stored.push_back(f.delay);
  // With every source lasting 2, each delay is twice the number of sources merged: a twice, b
  // three times, c once, d twice.
  EXPECT_EQ(stored, (std::vector<int>{4, 6, 2, 4}));

  const auto& first = movie.frames[0];
  EXPECT_EQ(std::vector<int>({first.left, first.top, first.width, first.height}),
            std::vector<int>({0, 0, 640, 480}));
  // Raster rows 50..60 are stretched rows 69..83 (the first and last y with floor(y*350/480)
  // there).
  const auto& block = movie.frames[1];
  EXPECT_EQ(std::vector<int>({block.left, block.top, block.width, block.height}),
            std::vector<int>({100, 69, 21, 15}));
  // Rows 20..22 and 300 are stretched rows 28..31 and 412..412: the rectangle spans both.
  const auto& spread = movie.frames[2];
  // Columns 10 to 630 make a width of 621, and rows 28 to 412 a height of 385.
  EXPECT_EQ(std::vector<int>({spread.left, spread.top, spread.width, spread.height}),
            std::vector<int>({10, 28, 621, 385}));
  expectShowsEach(movie, rasters, delays);
}

TEST_F(GifWriterTest, MergedDelayNeverOverflowsItsField) {
  const Raster a = patterned();
  const std::vector<Raster> rasters = {a, a, a};
  // The second raster fills the delay exactly to maxDelay. The third is the same picture, but 5
  // more would not fit, so it has to become a frame of its own.
  const std::vector<int> delays = {GifWriter::maxDelay - 1, 1, 5};
  const GifMovie movie = roundTrip(rasters, delays);
  ASSERT_EQ(movie.frames.size(), 2u);
  EXPECT_EQ(movie.frames[0].delay, GifWriter::maxDelay);
  EXPECT_EQ(movie.frames[1].delay, 5);
  expectShowsEach(movie, rasters, delays);
}

TEST_F(GifWriterTest, NoFramesOrAMissingFolderLeavesNothing) {
  std::string error;
  {
    GifWriter writer;
    ASSERT_TRUE(writer.open(folder_.file("empty.gif"), error)) << error;
    // A movie without frames must be refused at the finish, and the file begun by open must be
    // gone.
    EXPECT_FALSE(writer.finish(error));
  }
  {
    // The inner block destroys this writer before the folder is listed, so its destructor has to
    // do the clearing up.
    GifWriter writer;
    ASSERT_TRUE(writer.open(folder_.file("abandoned.gif"), error)) << error;
    ASSERT_TRUE(writer.addFrame(patterned(), 2, error)) << error;
  }  // never finished
  GifWriter writer;
  EXPECT_FALSE(writer.open(folder_.file("missing/g.gif"), error));
  EXPECT_TRUE(folder_.entries().empty());
}

}  // namespace
}  // namespace pendulums
