#include "tools/font/cp437_glyphs.h"

#include <algorithm>
#include <cstdio>

#include "screen/code_page_437.h"

namespace pendulums {

namespace {

constexpr long none = -1;

// The code points a font may name a byte's picture by: the code page's own, and for the two
// pointers, the triangles that console fonts give them as instead.
std::array<std::uint32_t, 2> namesOf(int byte) {
  const std::uint32_t own = codePointOfCp437(static_cast<unsigned char>(byte));
  if (own == 0x25BA) return {own, 0x25B6};
  if (own == 0x25C4) return {own, 0x25C0};
  return {own, own};
}

// How a font shows a byte: the glyph, and where among that glyph's names the byte's code point
// stands (0 for the character the glyph was drawn for).
struct Shown {
  long glyph = none;
  long rank = 0;
};

Shown shownIn(const PsfFont& font, int byte) {
  for (const std::uint32_t cp : namesOf(byte)) {
    const auto found = font.glyphOf.find(cp);
    if (found == font.glyphOf.end()) continue;
    const std::vector<std::uint32_t>& names = font.namesOf[found->second];
    return {static_cast<long>(found->second),
            std::find(names.begin(), names.end(), cp) - names.begin()};
  }
  return {};
}

// For every byte, the glyph the font shows it by, or none where that glyph is a stand-in: one
// drawn for another byte of the code page, which the font names it by first.
std::array<long, 256> ownGlyphs(const PsfFont& font) {
  std::array<Shown, 256> shown{};
  for (int byte = 1; byte < 256; ++byte)
    shown[static_cast<std::size_t>(byte)] = shownIn(font, byte);
  std::array<long, 256> own{};
  for (std::size_t b = 0; b < 256; ++b) {
    own[b] = shown[b].glyph;
    for (std::size_t other = 1; other < 256 && own[b] != none; ++other) {
      if (shown[other].glyph == shown[b].glyph && shown[other].rank < shown[b].rank) {
        own[b] = none;
      }
    }
  }
  return own;
}

}  // namespace

bool cp437Glyphs(const std::vector<PsfFont>& fonts, Cp437Glyphs& out, std::string& error) {
  std::vector<std::array<long, 256>> own;
  for (const PsfFont& font : fonts) own.push_back(ownGlyphs(font));
  out.glyphs[0] = PsfGlyph{};
  out.fontOf[0] = -1;
  for (int byte = 1; byte < 256; ++byte) {
    const auto b = static_cast<std::size_t>(byte);
    out.fontOf[b] = -1;
    for (std::size_t f = 0; f < fonts.size() && out.fontOf[b] < 0; ++f) {
      if (own[f][b] == none) continue;
      out.glyphs[b] = fonts[f].glyphs[static_cast<std::size_t>(own[f][b])];
      out.fontOf[b] = static_cast<int>(f);
    }
    for (std::size_t f = 0; f < fonts.size() && out.fontOf[b] < 0; ++f) {
      const long g = shownIn(fonts[f], byte).glyph;
      if (g == none) continue;
      out.glyphs[b] = fonts[f].glyphs[static_cast<std::size_t>(g)];
      out.fontOf[b] = static_cast<int>(f);
    }
    if (out.fontOf[b] < 0) {
      char line[96];
      std::snprintf(line, sizeof line, "no font has a glyph for code page 437 byte 0x%02X (U+%04X)",
                    static_cast<unsigned>(byte), static_cast<unsigned>(namesOf(byte)[0]));
      error = line;
      return false;
    }
  }
  return true;
}

}  // namespace pendulums
