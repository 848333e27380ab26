#pragma once

#include <cstdint>

namespace pendulums {

// 8 x 14 glyphs of the printable ASCII characters 32 to 126, one byte per row, the most
// significant bit leftmost. The table is generated at build time from the console font.
inline constexpr int kFontFirst = 32;
inline constexpr int kFontLast = 126;
inline constexpr int kFontHeight = 14;
extern const std::uint8_t kFontGlyphs[kFontLast - kFontFirst + 1][kFontHeight];

}  // namespace pendulums
