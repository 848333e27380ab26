#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace pendulums {

// The printable ASCII glyphs taken from a console font, 8 pixels wide and 14 tall.
using AsciiGlyphs = std::array<std::array<std::uint8_t, 14>, 95>;

// Reads a PSF1 or PSF2 font with a Unicode table from memory and finds the glyph of every
// character 32 to 126 through that table. On failure returns false and says why in `error`.
bool extractAsciiGlyphs(const std::uint8_t* data, std::size_t size, AsciiGlyphs& glyphs,
                        std::string& error);

}  // namespace pendulums
