#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/font/psf_font.h"

namespace pendulums {

// The glyph of every byte of code page 437, and the font each came from (-1 for byte 0, the
// empty cell, which no font names).
struct Cp437Glyphs {
  std::array<PsfGlyph, 256> glyphs{};
  std::array<int, 256> fontOf{};
};

// Each byte's glyph from the first of `fonts` that has a glyph of the byte's own for its code
// point. A font may show one byte by another's glyph, a double line by the single one or a
// triangle by an arrow; such a stand-in is taken only where no font has better. On a byte that
// no font has at all, returns false and names it in `error`.
bool cp437Glyphs(const std::vector<PsfFont>& fonts, Cp437Glyphs& out, std::string& error);

}  // namespace pendulums
