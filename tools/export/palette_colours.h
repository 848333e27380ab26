#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "screen/palette.h"

namespace pendulums {

// The 16 colours of a palette in a picture library's own colour record, which both PNG and GIF
// lay out as red, green and blue bytes in that order.
template <class Colour>
std::array<Colour, 16> paletteColours(PaletteName name = PaletteName::standard) {
  std::array<Colour, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const std::uint32_t rgb = paletteRgbFor(name)[i];
    colours[i] = Colour{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                        static_cast<std::uint8_t>(rgb)};
  }
  return colours;
}

}  // namespace pendulums
