#pragma once

// Pictures built from the layout rules rather than by the screen model itself, and comparisons
// that say what differs: a failed one also writes the actual picture, the expected one and a
// picture of their difference, and names the files.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screen/raster.h"
#include "story/world_window.h"

namespace pendulums::test {

inline constexpr int vpLeft = viewportLeft, vpTop = viewportTop, vpRight = viewportRight,
                     vpBottom = viewportBottom;

inline bool insideViewport(int x, int y) {
  return x >= vpLeft && x <= vpRight && y >= vpTop && y <= vpBottom;
}

// Light blue everywhere, the yellow frame one pixel outside the viewport, the viewport black.
std::unique_ptr<Raster> startUpPicture();

// Prints text by the cell rule: glyph bits take the colour, the rest of each cell is left alone.
void renderText(Raster& r, int row, int column, int colour, const std::string& text);

// Colour numbers, row by row, of a picture of any size.
struct PictureView {
  const std::uint8_t* pixels;
  int width, height;
};
inline PictureView view(const Raster& r) {
  return {r.pixels.data(), Raster::width, Raster::height};
}
inline PictureView view(const std::vector<std::uint8_t>& pixels, int width, int height) {
  return {pixels.data(), width, height};
}

// Equal pixel for pixel; otherwise the count, the first few differing pixels and the pictures.
::testing::AssertionResult samePicture(PictureView actual, PictureView expected);
inline ::testing::AssertionResult samePicture(const Raster& actual, const Raster& expected) {
  return samePicture(view(actual), view(expected));
}

// Everything outside the viewport is as start-up left it, and no pixel holds a colour above 15.
::testing::AssertionResult surroundIntact(const Raster& actual);

// Differing pixels light red; the others dark grey where the expected picture is lit, black
// where it is black.
std::vector<std::uint8_t> differencePicture(PictureView actual, PictureView expected);

// Colour numbers written as a picture in the 16 colours (PNG where libpng is built in, its
// palette the 16 colours; a binary PPM otherwise).
bool writePicture(const std::string& path, PictureView picture, std::string& error);

// Whether pictures can be read back: PNG files need libpng.
bool canReadPictures();

// A picture written by writePicture (or any PNG) read back as colour numbers, each pixel matched
// to the 16 colours; a colour outside them reads as 255.
bool readPicture(const std::string& path, std::vector<std::uint8_t>& pixels, int& width,
                 int& height, std::string& error);

// Where a failed comparison puts its pictures: $PENDULUMS_TEST_OUTPUT, or failed-pictures/ in
// the working directory (the build's tests/ folder under ctest).
std::string failurePictureFolder();

// Writes pictures named after the running test; `what` names each (e.g. "actual", "expected").
// Returns a line naming the files written, or why they could not be.
std::string writeFailurePictures(const std::vector<std::pair<std::string, PictureView>>& pictures);

}  // namespace pendulums::test
