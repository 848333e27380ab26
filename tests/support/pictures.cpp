/*
 * Builds expected pictures from the layout constants, compares rasters with them and turns a
 * mismatch into files. samePicture counts the differences, has differencePicture mark them, and
 * passes the actual, expected and difference pictures to writeFailurePictures, which names the
 * files and calls writePicture for each. surroundIntact compares whole runs of memory first and
 * goes through samePicture only when a run differs. PENDULUMS_TEST_PNG decides the file format and
 * whether readPicture can work at all.
 */
#include "tests/support/pictures.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screen/font.h"
#include "screen/palette.h"

#ifndef PENDULUMS_TEST_PNG
// Without the macro from the build, pictures are written as PPM and cannot be read back.
#define PENDULUMS_TEST_PNG 0
#endif
#if PENDULUMS_TEST_PNG
#include <png.h>
#endif

namespace pendulums::test {

std::unique_ptr<Raster> startUpPicture() {
  auto r = std::make_unique<Raster>();
  r->pixels.fill(lightBlue);
  for (int x = vpLeft - 1; x <= vpRight + 1; ++x) {
    r->set(x, vpTop - 1, yellow);
    r->set(x, vpBottom + 1, yellow);
  }
  for (int y = vpTop - 1; y <= vpBottom + 1; ++y) {
    r->set(vpLeft - 1, y, yellow);
    r->set(vpRight + 1, y, yellow);
  }
  for (int y = vpTop; y <= vpBottom; ++y) {
    for (int x = vpLeft; x <= vpRight; ++x) r->set(x, y, black);
  }
  return r;
}

void renderText(Raster& r, int row, int column, int colour, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Rows and columns count from 1, in cells 8 pixels wide and 14 high: row 2, column 3 starts at
    // x = 16, y = 14, and the next character at x = 24.
    const int x0 = 8 * (column - 1 + static_cast<int>(i)), y0 = 14 * (row - 1);
    // The cast keeps bytes above 127 from turning into negative indices. The text must hold only
    // characters that the font has, since the code is used directly as an index.
    const std::uint8_t* glyph = fontGlyphs[static_cast<unsigned char>(text[i]) - fontFirst];
    for (int dy = 0; dy < 14; ++dy) {
      for (int dx = 0; dx < 8; ++dx) {
        // The top bit is the leftmost pixel: dx = 2 tests 0x20.
        if (glyph[dy] & (0x80u >> dx)) r.set(x0 + dx, y0 + dy, static_cast<std::uint8_t>(colour));
      }
    }
  }
}

::testing::AssertionResult samePicture(PictureView actual, PictureView expected) {
  // Sizes come first because one index is used for both pictures below, and it means the same
  // place only when the widths agree.
  if (actual.width != expected.width || actual.height != expected.height) {
    return ::testing::AssertionFailure()
           << "the picture is " << actual.width << " x " << actual.height << ", not "
           << expected.width << " x " << expected.height;
  }
  int differing = 0;
  std::string where;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * actual.width + x;
      if (actual.pixels[i] == expected.pixels[i]) continue;
      // The count runs on past eight, but only the first eight pixels are spelled out, which keeps
      // the message short.
      if (++differing <= 8) {
        where += (differing == 1 ? " first at (" : ", (") + std::to_string(x) + "," +
                 std::to_string(y) + ")=" + std::to_string(actual.pixels[i]) + " not " +
                 std::to_string(expected.pixels[i]);
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  // A view holds only a pointer, so this vector must live until the pictures have been written.
  const std::vector<std::uint8_t> diff = differencePicture(actual, expected);
  return ::testing::AssertionFailure()
         << differing << " pixels differ," << where << "\n"
         << writeFailurePictures({{"actual", actual},
                                  {"expected", expected},
                                  {"diff", view(diff, actual.width, actual.height)}});
}

::testing::AssertionResult surroundIntact(const Raster& actual) {
  // Built on the first call and shared by all later ones, so it must not be modified; the failure
  // path below works on a copy.
  static const std::unique_ptr<Raster> startUp = startUpPicture();
  // A value above 15 has a bit beyond the low four, and OR never loses it: 3 | 16 gives 19. The
  // viewport's pixels are included here.
  std::uint8_t all = 0;
  for (std::uint8_t p : actual.pixels) all |= p;
  if (all > 15) return ::testing::AssertionFailure() << "a pixel holds a colour above 15";
  // Compared in runs: whole rows above and below the viewport, the two sides beside it.
  auto sameRun = [&](int y, int from, int to) {
    // The run stops before `to`. The side runs end at vpLeft and begin at vpRight + 1, so they
    // take in the yellow frame's columns.
    const std::size_t at = static_cast<std::size_t>(y * Raster::width + from);
    return std::memcmp(&actual.pixels[at], &startUp->pixels[at],
                       static_cast<std::size_t>(to - from)) == 0;
  };
  for (int y = 0; y < Raster::height; ++y) {
    const bool beside = y >= vpTop && y <= vpBottom;
    if (beside ? sameRun(y, 0, vpLeft) && sameRun(y, vpRight + 1, Raster::width)
               : sameRun(y, 0, Raster::width)) {
      continue;
    }
    // The start-up picture around whatever the viewport holds: only the surround can differ.
    auto expected = std::make_unique<Raster>(*startUp);
    for (int vy = vpTop; vy <= vpBottom; ++vy) {
      for (int vx = vpLeft; vx <= vpRight; ++vx) expected->set(vx, vy, actual.at(vx, vy));
    }
    // The first bad row is enough to stop at: samePicture goes over the whole raster, so its count
    // covers the later rows too.
    return ::testing::AssertionFailure()
           << "outside the viewport: " << samePicture(actual, *expected).message();
  }
  return ::testing::AssertionSuccess();
}

// Both pictures must have the same size: the result is sized by the expected one, and the actual
// one is read at the same indices.
std::vector<std::uint8_t> differencePicture(PictureView actual, PictureView expected) {
  std::vector<std::uint8_t> diff(static_cast<std::size_t>(expected.width) * expected.height);
  for (std::size_t i = 0; i < diff.size(); ++i) {
    if (actual.pixels[i] != expected.pixels[i]) {
      diff[i] = lightRed;
    } else {
      diff[i] = expected.pixels[i] == black ? black : darkGrey;
    }
  }
  return diff;
}

// Returns false with the path and the reason in `error`; on success `error` is left untouched.
bool writePicture(const std::string& path, PictureView picture, std::string& error) {
  const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
#if PENDULUMS_TEST_PNG
  // Indexed by the colour numbers themselves, so that the file is small and reads as it was.
  std::uint8_t colours[16 * 3];
  for (int i = 0; i < 16; ++i) {
    // Palette entries hold red in the high byte, so 0x123456 is split into 0x12, 0x34, 0x56.
    colours[3 * i] = static_cast<std::uint8_t>(paletteRgb[i] >> 16);
    colours[3 * i + 1] = static_cast<std::uint8_t>(paletteRgb[i] >> 8);
    colours[3 * i + 2] = static_cast<std::uint8_t>(paletteRgb[i]);
  }
  std::vector<std::uint8_t> indices(picture.pixels, picture.pixels + count);
  // The mask keeps each index inside the 16-entry colour map; a 255 from readPicture is written as
  // colour 15.
  for (std::uint8_t& p : indices) p &= 15;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 16;
  // The second zero is the row stride, which lets libpng assume rows packed without gaps, as they
  // are here.
  if (!png_image_write_to_file(&image, path.c_str(), 0, indices.data(), 0, colours)) {
    error = path + ": " + image.message;
    return false;
  }
  return true;
#else
  // Without libpng: a binary PPM, which every viewer reads.
  std::vector<std::uint8_t> rgb;
  rgb.reserve(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t c = paletteRgb[picture.pixels[i] & 15];
    rgb.push_back(static_cast<std::uint8_t>(c >> 16));
    rgb.push_back(static_cast<std::uint8_t>(c >> 8));
    rgb.push_back(static_cast<std::uint8_t>(c));
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  std::fprintf(f, "P6\n%d %d\n255\n", picture.width, picture.height);
  const bool written = std::fwrite(rgb.data(), 1, rgb.size(), f) == rgb.size();
  // The close comes first in the test so that it happens even after a short write. Its result
  // counts because buffered bytes may reach the disk only then.
  if (std::fclose(f) != 0 || !written) {
    error = path + ": cannot write";
    return false;
  }
  return true;
#endif
}

bool canReadPictures() {
  return PENDULUMS_TEST_PNG != 0;
}

bool readPicture(const std::string& path, std::vector<std::uint8_t>& pixels, int& width,
                 int& height, std::string& error) {
#if PENDULUMS_TEST_PNG
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = path + ": " + image.message;
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  // The format has to be set before this, as PNG_IMAGE_SIZE works the buffer size out from it:
  // three bytes for each pixel here.
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    error = path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  // Pixels start as 255 and keep it when no palette entry matches exactly; there is no search for
  // the nearest colour.
  pixels.assign(static_cast<std::size_t>(width) * height, 255);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t c = static_cast<std::uint32_t>(rgb[3 * i]) << 16 |
                            static_cast<std::uint32_t>(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    for (int k = 0; k < 16; ++k) {
      // The search does not stop at a match, so of two equal palette entries the higher number
      // would win.
      if (paletteRgb[k] == c) pixels[i] = static_cast<std::uint8_t>(k);
    }
  }
  return true;
#else
  (void)pixels;
  (void)width;
  (void)height;
  error = path + ": pictures are read through libpng, which this build lacks";
  return false;
#endif
}

std::string failurePictureFolder() {
  const char* chosen = std::getenv("PENDULUMS_TEST_OUTPUT");
  // An empty variable counts as unset, since no folder can be made without a name.
  return chosen != nullptr && *chosen != 0 ? chosen : "failed-pictures";
}

std::string writeFailurePictures(const std::vector<std::pair<std::string, PictureView>>& pictures) {
  static int written = 0;  // several failures in one test each keep their own files
  const std::string folder = failurePictureFolder();
  // A folder that already exists is the usual case after the first failure. Only the last part of
  // the path is created, so its parents must be there.
  if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
    return "no pictures written: " + folder + ": " + std::strerror(errno);
  }
  std::string stem = "picture";
  // Outside a running test the info is null, and the files keep the plain stem "picture".
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    stem = std::string(info->test_suite_name()) + "." + info->name();
  }
  // Parameterised tests have slashes in their names, which would be taken for folders:
  // "Grid/Sweep.Case/3" becomes "Grid_Sweep.Case_3". The folder is put in front only afterwards,
  // so its own slashes stay.
  for (char& c : stem) {
    if (c == '/') c = '_';
  }
  // The counter is raised before use and once per call, so the pictures of one failure share a
  // number: the first set ends in "-1-actual", "-1-expected" and "-1-diff".
  stem = folder + "/" + stem + "-" + std::to_string(++written);
#if PENDULUMS_TEST_PNG
  const char* extension = ".png";
#else
  const char* extension = ".ppm";
#endif
  std::string line = "pictures:";
  for (const auto& [what, picture] : pictures) {
    const std::string path = stem + "-" + what + extension;
    std::string error;
    // The call is finished before either branch reads `error`. A picture that fails leaves its
    // reason in the line, and the rest are still written.
    line += writePicture(path, picture, error) ? " " + path : " (" + error + ")";
  }
  return line;
}

}  // namespace pendulums::test
