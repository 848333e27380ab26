/*
 * Gathers glyphs for the characters that code page 437 lacks. One function lists the wanted code
 * points; the other searches the given fonts for each and fills three parallel vectors.
 */
#include "tools/font/more_glyphs.h"

#include <cstdio>

#include "screen/code_page_437.h"

namespace pendulums {

std::vector<std::uint32_t> codePointsBeyondCp437() {
  std::vector<std::uint32_t> wanted;
  auto add = [&wanted](std::uint32_t first, std::uint32_t last) {
    for (std::uint32_t cp = first; cp <= last; ++cp) {
      // A negative glyph number means the page lacks the character, so é at U+00E9, which it has,
      // is skipped.
      if (cp437GlyphOf(cp) < 0) wanted.push_back(cp);
    }
  };
  add(0x00A0, 0x00FF);
  add(0x0152, 0x0153);
  add(0x0400, 0x045F);
  return wanted;
}

bool moreGlyphs(const std::vector<PsfFont>& fonts, MoreGlyphs& out, std::string& error) {
  out = {};
  for (const std::uint32_t cp : codePointsBeyondCp437()) {
    int chosen = -1;
    std::size_t glyph = 0;
    for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
      for (std::size_t f = 0; f < fonts.size() && chosen < 0; ++f) {
        const auto found = fonts[f].glyphOf.find(cp);
        if (found == fonts[f].glyphOf.end()) continue;
        const std::vector<std::uint32_t>& names = fonts[f].namesOf[found->second];
        // The first pass accepts a glyph whose leading name is cp itself and the second accepts
        // any, so a substitute in an early font loses to a true drawing in a later one.
        if (pass == 0 && (names.empty() || names.front() != cp)) continue;
        chosen = static_cast<int>(f);
        glyph = found->second;
      }
    }
    if (chosen < 0) {
      char line[64];
      std::snprintf(line, sizeof line, "no font has a glyph for U+%04X", static_cast<unsigned>(cp));
      error = line;
      return false;
    }
    out.codePoints.push_back(cp);
    out.glyphs.push_back(fonts[static_cast<std::size_t>(chosen)].glyphs[glyph]);
    out.fontOf.push_back(chosen);
  }
  return true;
}

}  // namespace pendulums
