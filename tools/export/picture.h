#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/palette.h"
#include "screen/raster.h"

namespace pendulums {

// How a raster becomes a picture with square pixels, in which palette's colours. Stretched, it is
// 640 x 480 and row y shows raster row floor(y * 350 / 480), so the discs look round as on the 4:3
// screen; scale repeats every row and column that many times.
struct PictureLayout {
  static constexpr int maxScale = 16;

  bool stretch = false;
  int scale = 1;
  PaletteName palette = PaletteName::standard;

  int width() const { return Raster::width * scale; }
  int height() const { return (stretch ? 480 : Raster::height) * scale; }
  int sourceRow(int y) const {
    int row = y / scale;
    return stretch ? row * Raster::height / 480 : row;
  }
};

// Colour numbers of the picture, row by row (palette index i is colour number i); empty for a
// scale outside 1 to maxScale.
std::vector<std::uint8_t> layOut(const Raster& raster, const PictureLayout& layout);
// The same into a buffer kept from picture to picture, so that a recording allocates once.
void layOut(const Raster& raster, const PictureLayout& layout, std::vector<std::uint8_t>& picture);

// The bytes of a 4-bit indexed PNG with the 16 colours as its palette, for callers that place the
// file themselves.
bool encodePng(const Raster& raster, const PictureLayout& layout, std::vector<std::uint8_t>& bytes,
               std::string& error);

// A 4-bit indexed PNG with the 16 colours as its palette; written whole or not at all.
bool writePng(const std::string& path, const Raster& raster, const PictureLayout& layout,
              std::string& error);

}  // namespace pendulums
