#pragma once

#include <array>
#include <cstdint>

namespace pendulums {

// The 16 colours of the EGA, as 0xRRGGBB. Colour 0 is also the border around the raster.
inline constexpr std::array<std::uint32_t, 16> paletteRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

enum Colour : int {
  black = 0,
  blue = 1,
  green = 2,
  cyan = 3,
  red = 4,
  magenta = 5,
  brown = 6,
  lightGrey = 7,
  darkGrey = 8,
  lightBlue = 9,
  lightGreen = 10,
  lightCyan = 11,
  lightRed = 12,
  lightMagenta = 13,
  yellow = 14,
  white = 15,
};

}  // namespace pendulums
