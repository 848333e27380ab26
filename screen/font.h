#pragma once

#include <cstdint>

namespace pendulums {

// 8 x 14 glyphs of every byte of code page 437, 0 to 255, one byte per row, the most significant
// bit leftmost. The table is generated at build time from the console fonts that
// screen/CMakeLists.txt names; its first line says which.
inline constexpr int fontFirst = 0;
inline constexpr int fontLast = 255;
inline constexpr int fontHeight = 14;
extern const std::uint8_t fontGlyphs[fontLast - fontFirst + 1][fontHeight];

}  // namespace pendulums
