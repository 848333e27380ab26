#pragma once

#include <cstdint>

namespace pendulums {

// 8 x 14 glyphs, one byte per row, the most significant bit leftmost: every byte of code page
// 437, 0 to 255, and beyond the code page the Latin-1 Supplement's letters and signs, Œ œ and
// Cyrillic U+0400 to U+045F by code point. The tables are generated at build time from the
// console fonts that screen/CMakeLists.txt names; their first lines say which.
inline constexpr int fontFirst = 0;
inline constexpr int fontLast = 255;
inline constexpr int fontHeight = 14;
extern const std::uint8_t fontGlyphs[fontLast - fontFirst + 1][fontHeight];

struct FontGlyph {
  std::uint32_t codePoint;
  std::uint8_t rows[fontHeight];
};
// Ascending by code point, none of them one that code page 437 holds.
extern const FontGlyph fontMoreGlyphs[];
extern const int fontMoreCount;

// The glyph that shows a code point in text, or nullptr for a control, byte 0's empty cell or a
// code point the font lacks.
const std::uint8_t* glyphOf(std::uint32_t codePoint);

// Whether the font draws the code point as itself: what a text must hold throughout to show as
// written.
bool hasGlyph(std::uint32_t codePoint);

// What a character the font lacks is drawn as: a hollow box that no character of the font looks
// like, so that the lack is seen. A control or a malformed sequence is drawn as nothing.
const std::uint8_t* glyphOrStandIn(std::uint32_t codePoint);

}  // namespace pendulums
