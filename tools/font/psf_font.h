#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pendulums {

// One glyph of an 8 x 14 console font, a byte a row, the most significant bit leftmost.
inline constexpr int psfGlyphHeight = 14;
using PsfGlyph = std::array<std::uint8_t, psfGlyphHeight>;

// A console font of 8 x 14 glyphs and its Unicode table.
struct PsfFont {
  std::vector<PsfGlyph> glyphs;
  // For each code point the table names alone (not within a combining sequence), the first glyph
  // that shows it.
  std::map<std::uint32_t, std::size_t> glyphOf;
  // For each glyph, the code points the table names alone for it, in the table's order: the
  // first is the character the glyph was drawn for, the rest are shown by it as well.
  std::vector<std::vector<std::uint32_t>> namesOf;
};

// Reads a PSF1 or PSF2 font with a Unicode table from memory. On failure returns false and says
// why in `error`, on one line.
bool readPsfFont(const std::uint8_t* data, std::size_t size, PsfFont& font, std::string& error);

// Reads a font file, gzipped or plain, as readPsfFont does; the error names the file.
bool readPsfFontFile(const char* path, PsfFont& font, std::string& error);

}  // namespace pendulums
