// The GIF the animation codes, read back by giflib: every frame composed over the ones before is
// the picture handed in, for pictures that fill the code table many times over and for tiny ones.

#include "screen/gif_animation.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "screen/palette.h"

namespace pendulums {
namespace {

// Carries the bytes and the read position through giflib's UserData pointer. It only borrows the
// vector, which must outlive the open GIF.
struct Reader {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at = 0;
};

int readBytes(GifFileType* gif, GifByteType* into, int size) {
  auto* r = static_cast<Reader*>(gif->UserData);
  // A request past the end is cut to what is left, so a truncated file gives a short count, which
  // giflib reports as a read error, and memcpy stays inside the vector.
  const std::size_t n = std::min(static_cast<std::size_t>(size), r->bytes->size() - r->at);
  std::memcpy(into, r->bytes->data() + r->at, n);
  r->at += n;
  return static_cast<int>(n);
}

struct Decoded {
  std::vector<std::vector<std::uint8_t>> shown;  // the picture after each stored frame
  std::vector<int> delays;
  std::vector<std::uint32_t> palette;
  bool loops = false;
};

// Fails the test when giflib cannot read the bytes.
Decoded decode(const std::vector<std::uint8_t>& bytes, int width, int height) {
  Decoded d;
  Reader reader{&bytes};
  int code = 0;
  GifFileType* gif = DGifOpen(&reader, readBytes, &code);
  // ASSERT macros need a void function, so a failed open is recorded here and an empty result
  // returned; the callers' checks on the frame count then stop the test.
  EXPECT_NE(gif, nullptr) << GifErrorString(code);
  if (gif == nullptr) return d;
  EXPECT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
  EXPECT_EQ(gif->SWidth, width);
  EXPECT_EQ(gif->SHeight, height);
  for (int i = 0; gif->SColorMap != nullptr && i < gif->SColorMap->ColorCount; ++i) {
    const GifColorType& c = gif->SColorMap->Colors[i];
    // Packed as 0xRRGGBB to compare with paletteRgb: red 1, green 2, blue 3 become 0x010203.
    d.palette.push_back((std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue);
  }
  // One canvas lives through all the frames, because a stored frame may cover only a rectangle and
  // leave the rest as it was.
  std::vector<std::uint8_t> canvas(static_cast<std::size_t>(width) * height, 0);
  for (int n = 0; n < gif->ImageCount; ++n) {
    const SavedImage& image = gif->SavedImages[n];
    for (int e = 0; e < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& b = image.ExtensionBlocks[e];
      // Only the presence of the looping extension is checked, not the repeat count that follows
      // it.
      if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
          std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0) {
        d.loops = true;
      }
    }
    GraphicsControlBlock control{};
    EXPECT_EQ(DGifSavedExtensionToGCB(gif, n, &control), GIF_OK);
    // Laying each frame over the last is only right if none is cleared or restored after showing.
    EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT);
    d.delays.push_back(control.DelayTime);
    const GifImageDesc& r = image.ImageDesc;
    for (int y = 0; y < r.Height; ++y) {
      // Moves one row of the frame's rectangle to its place: with width 8, Left 2 and Top 1, the
      // first row starts at index 10. Every byte is taken as a colour, so a transparent index
      // would not be honoured.
      std::memcpy(&canvas[static_cast<std::size_t>(r.Top + y) * width + r.Left],
                  image.RasterBits + static_cast<std::size_t>(y) * r.Width,
                  static_cast<std::size_t>(r.Width));
    }
    d.shown.push_back(canvas);
  }
  DGifCloseFile(gif, &code);
  return d;
}

using Picture = std::vector<std::uint8_t>;

// The generator's sequence is fixed by its seed, so a failure repeats exactly. Colours run from 0
// to colours - 1.
Picture noise(int width, int height, unsigned seed, int colours) {
  std::mt19937 random(seed);
  Picture p(static_cast<std::size_t>(width) * height);
  for (auto& c : p) c = static_cast<std::uint8_t>(random() % colours);
  return p;
}

struct Case {
  const char* name;
  int width, height;
  std::vector<Picture> frames;
};

TEST(GifAnimation, DecodesToEachPictureHandedIn) {
  Picture flat(640 * 480, 7);
  Picture spot = flat;
  spot[200 * 640 + 300] = 12;
  Picture band = noise(640, 480, 3, 16);
  // A plain run of 40 pixels in row 50, set in the midst of noise.
  for (int x = 100; x < 140; ++x) band[50 * 640 + x] = 0;
  const std::vector<Case> cases = {
      {"one pixel", 1, 1, {Picture{5}, Picture{9}}},
      {"a few pixels", 3, 2, {Picture{0, 1, 2, 3, 4, 15}, Picture{0, 1, 2, 3, 4, 14}}},
      // Noise fills the code table again and again; two colours make long strings of codes.
      {"noise", 640, 480, {noise(640, 480, 1, 16), noise(640, 480, 2, 2), band}},
      {"one changed pixel", 640, 480, {flat, spot, flat}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GifAnimation gif;
    gif.start(c.width, c.height, paletteRgb);
    int delay = 2;
    // Delays count up from 2, so a lost or swapped frame shows in the delays as well. Neighbouring
    // pictures in a case must differ, or they would be merged and the frame count below would not
    // match.
    for (const Picture& p : c.frames) gif.add(p.data(), delay++);
    ASSERT_TRUE(gif.finish());
    const std::vector<std::uint8_t>& bytes = gif.bytes();
    // Must stop the test on failure, since the next lines read the first six bytes and the last.
    ASSERT_GT(bytes.size(), 6u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
    // 0x3B is the trailer byte that closes a GIF.
    EXPECT_EQ(bytes.back(), 0x3B);
    const Decoded d = decode(bytes, c.width, c.height);
    EXPECT_TRUE(d.loops);
    EXPECT_EQ(d.palette, std::vector<std::uint32_t>(paletteRgb.begin(), paletteRgb.end()));
    ASSERT_EQ(d.shown.size(), c.frames.size());
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      // Compared inside EXPECT_TRUE so that a failure gives the frame number instead of pixel
      // values.
      EXPECT_TRUE(d.shown[i] == c.frames[i]) << "frame " << i;
      EXPECT_EQ(d.delays[i], static_cast<int>(2 + i));
    }
  }
}

// Unchanged pictures lengthen the frame before; past the delay field's limit a new frame starts.
TEST(GifAnimation, UnchangedPicturesLengthenTheFrameBefore) {
  const Picture a(8 * 4, 1), b(8 * 4, 2);
  GifAnimation gif;
  gif.start(8, 4, paletteRgb);
  gif.add(a.data(), 2);
  gif.add(a.data(), 3);
  gif.add(b.data(), 4);
  // The two delays of a add up to 5, but 4 + maxDelay would pass the limit, so b is stored twice,
  // with delays 4 and maxDelay.
  gif.add(b.data(), GifAnimation::maxDelay);
  ASSERT_TRUE(gif.finish());
  const Decoded d = decode(gif.bytes(), 8, 4);
  EXPECT_EQ(d.delays, (std::vector<int>{5, 4, GifAnimation::maxDelay}));
  ASSERT_EQ(d.shown.size(), 3u);
  // The third frame changes no pixel, yet must still leave b on the canvas.
  EXPECT_TRUE(d.shown[2] == b);
}

// finish() must refuse both before start() and after a start() with no picture added.
TEST(GifAnimation, NoFramesIsNoFile) {
  GifAnimation gif;
  EXPECT_FALSE(gif.finish());
  gif.start(4, 4, paletteRgb);
  EXPECT_FALSE(gif.finish());
}

}  // namespace
}  // namespace pendulums
