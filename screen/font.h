#pragma once

#include <cstdint>

namespace pendulums {

// 8 x 14 glyphs of every byte of code page 437, 0 to 255, one byte per row, the most significant
// bit leftmost. The table is generated at build time from the console fonts that
// screen/CMakeLists.txt names; its first line says which.
inline constexpr int kFontFirst = 0;
inline constexpr int kFontLast = 255;
inline constexpr int kFontHeight = 14;
extern const std::uint8_t kFontGlyphs[kFontLast - kFontFirst + 1][kFontHeight];

}  // namespace pendulums
