#pragma once

#include <array>
#include <cstdint>

namespace pendulums {

// The one page of colour numbers that everything is drawn on; the palette is applied only by
// whoever presents it.
struct Raster {
  static constexpr int width = 640;
  static constexpr int height = 350;
  std::array<std::uint8_t, width * height> pixels{};

  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  void set(int x, int y, std::uint8_t colour) {
    pixels[static_cast<std::size_t>(y * width + x)] = colour;
  }
};

}  // namespace pendulums
