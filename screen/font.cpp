#include "screen/font.h"

#include <algorithm>

#include "screen/code_page_437.h"
#include "screen/utf8.h"

namespace pendulums {

namespace {

constexpr std::uint8_t standIn[fontHeight] = {0x00, 0x00, 0xFE, 0x82, 0x82, 0x82, 0x82,
                                              0x82, 0x82, 0x82, 0xFE, 0x00, 0x00, 0x00};

bool isControl(std::uint32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0) || codePoint == notACodePoint;
}

}  // namespace

const std::uint8_t* glyphOf(std::uint32_t codePoint) {
  if (const int byte = cp437GlyphOf(codePoint); byte >= 0) return fontGlyphs[byte - fontFirst];
  const FontGlyph* end = fontMoreGlyphs + fontMoreCount;
  // The search needs the table in ascending order. It stops at the first entry not below the code
  // point, so equality must still be checked.
  const FontGlyph* found = std::lower_bound(
      fontMoreGlyphs, end, codePoint,
      [](const FontGlyph& glyph, std::uint32_t cp) { return glyph.codePoint < cp; });
  return found != end && found->codePoint == codePoint ? found->rows : nullptr;
}

bool hasGlyph(std::uint32_t codePoint) {
  return glyphOf(codePoint) != nullptr;
}

const std::uint8_t* glyphOrStandIn(std::uint32_t codePoint) {
  if (const std::uint8_t* glyph = glyphOf(codePoint)) return glyph;
  return isControl(codePoint) ? nullptr : standIn;
}

}  // namespace pendulums
