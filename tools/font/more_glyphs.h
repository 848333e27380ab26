#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/font/psf_font.h"

namespace pendulums {

// The code points the screen draws beyond code page 437, ascending: the rest of the Latin-1
// Supplement's letters and signs, Œ and œ, and Cyrillic from U+0400 to U+045F.
std::vector<std::uint32_t> codePointsBeyondCp437();

// Their glyphs, in the same order, and the font each came from.
struct MoreGlyphs {
  std::vector<std::uint32_t> codePoints;
  std::vector<PsfGlyph> glyphs;
  std::vector<int> fontOf;
};

// Each code point's glyph from the first of `fonts` that draws it as its own character (the
// first its table names for the glyph), else from the first that shows it at all, as a Cyrillic
// capital Io by the Latin E with diaeresis. On a code point no font has, returns false and names
// it in `error`.
bool moreGlyphs(const std::vector<PsfFont>& fonts, MoreGlyphs& out, std::string& error);

}  // namespace pendulums
