/*
 * Turns the bytes of a PSF1 or PSF2 font into glyph bitmaps and two lookups between glyphs and
 * code points. The header branch reduces both formats to the same few sizes, which are checked
 * before the bitmaps are touched. One loop then copies each glyph and reads its entry in the
 * Unicode table, which follows the last bitmap in glyph order.
 */
#include "tools/font/psf_font.h"

#include <string_view>

#include "screen/utf8.h"

namespace pendulums {

namespace {

constexpr int glyphWidth = 8;

// Builds the value byte by byte, so neither the host's byte order nor the alignment of p matters:
// 72 B5 4A 86 gives 0x864AB572.
std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

// Decodes one UTF-8 sequence of the PSF2 table; returns false on a malformed one.
bool nextUtf8(const std::uint8_t*& p, const std::uint8_t* end, std::uint32_t& cp) {
  std::string_view rest(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p));
  cp = nextCodePoint(rest);
  // nextCodePoint shortens rest from the front, so what is left tells how far p has moved.
  p = end - rest.size();
  return cp != notACodePoint;
}

}  // namespace

bool readPsfFont(const std::uint8_t* data, std::size_t size, PsfFont& font, std::string& error) {
  std::size_t glyphCount = 0, glyphBytes = 0, headerSize = 0;
  std::uint32_t width = 0, height = 0;
  bool psf2 = false;
  if (size >= 4 && data[0] == 0x36 && data[1] == 0x04) {
    const std::uint8_t mode = data[2];
    if ((mode & 0x02) == 0) return error = "font has no Unicode table", false;
    glyphCount = (mode & 0x01) ? 512 : 256;
    glyphBytes = data[3];
    width = 8;
    height = data[3];
    headerSize = 4;
  } else if (size >= 32 && le32(data) == 0x864AB572u) {
    psf2 = true;
    headerSize = le32(data + 8);
    const std::uint32_t flags = le32(data + 12);
    glyphCount = le32(data + 16);
    glyphBytes = le32(data + 20);
    height = le32(data + 24);
    width = le32(data + 28);
    if ((flags & 1u) == 0) return error = "font has no Unicode table", false;
    if (headerSize < 32 || headerSize > size) return error = "bad PSF2 header size", false;
  } else {
    return error = "not a PSF font", false;
  }
  // Passing this also means glyphBytes is 14, not zero, before the division below.
  if (width != glyphWidth || height != psfGlyphHeight || glyphBytes != psfGlyphHeight) {
    return error = "font is not 8 x 14", false;
  }
  // Dividing avoids an overflow in glyphCount * glyphBytes, and headerSize is at most size here,
  // so the subtraction cannot wrap. 256 glyphs need 3584 bytes after the header.
  if (glyphCount == 0 || glyphCount > 65536 || (size - headerSize) / glyphBytes < glyphCount) {
    return error = "font is truncated", false;
  }
  const std::uint8_t* table = data + headerSize + glyphCount * glyphBytes;
  const std::uint8_t* end = data + size;

  font.glyphs.assign(glyphCount, PsfGlyph{});
  font.glyphOf.clear();
  font.namesOf.assign(glyphCount, {});
  for (std::size_t g = 0; g < glyphCount; ++g) {
    const std::uint8_t* src = data + headerSize + g * glyphBytes;
    for (int row = 0; row < psfGlyphHeight; ++row) font.glyphs[g][row] = src[row];
    bool inSequence = false;
    for (;;) {
      std::uint32_t cp = 0;
      if (psf2) {
        if (table >= end) return error = "Unicode table is truncated", false;
        // FF and FE cannot occur in UTF-8, so they are tested before decoding: FF ends the glyph's
        // entry, FE starts a sequence.
        if (*table == 0xFF) {
          ++table;
          break;
        }
        if (*table == 0xFE) {
          ++table;
          inSequence = true;
          continue;
        }
        if (!nextUtf8(table, end, cp)) return error = "Unicode table has bad UTF-8", false;
      } else {
        if (end - table < 2) return error = "Unicode table is truncated", false;
        cp = std::uint32_t(table[0]) | std::uint32_t(table[1]) << 8;
        table += 2;
        if (cp == 0xFFFF) break;
        if (cp == 0xFFFE) {
          inSequence = true;
          continue;
        }
      }
      // Combining sequences describe other characters; only single code points name a glyph.
      if (!inSequence) {
        // emplace keeps an existing entry, so the lowest glyph number wins when two glyphs name
        // the same code point.
        font.glyphOf.emplace(cp, g);
        font.namesOf[g].push_back(cp);
      }
    }
  }
  return true;
}

}  // namespace pendulums
