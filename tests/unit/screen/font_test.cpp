// The glyph table holds all 256 glyphs of code page 437 from the console fonts, each its own, and
// the Latin-1 letters and signs, OE and Cyrillic beyond it; text drawn from UTF-8 shows each of
// them in its cell, and a character the font lacks as a stand-in.

#include "screen/font.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "screen/code_page_437.h"
#include "screen/utf8.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_run.h"
#include "tools/font/cp437_glyphs.h"
#include "tools/font/more_glyphs.h"
#include "tools/font/psf_font.h"

namespace pendulums::test {
namespace {

PsfGlyph tableGlyph(int byte) {
  PsfGlyph g{};
  for (int row = 0; row < fontHeight; ++row) g[row] = fontGlyphs[byte - fontFirst][row];
  return g;
}

bool blank(const PsfGlyph& g) {
  for (const std::uint8_t row : g) {
    if (row != 0) return false;
  }
  return true;
}

std::string utf8(std::uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

TEST(Font, EveryByteButTheEmptyOnesHasAGlyphOfItsOwn) {
  std::set<PsfGlyph> seen;
  for (int byte = 0; byte < 256; ++byte) {
    const PsfGlyph g = tableGlyph(byte);
    if (byte == 0 || byte == ' ' || byte == 0xFF) {
      EXPECT_TRUE(blank(g)) << byte;
      continue;
    }
    EXPECT_FALSE(blank(g)) << "byte " << byte << " sets no pixel";
    // No stand-ins: a double line is not drawn as the single one, nor a triangle as an arrow.
    EXPECT_TRUE(seen.insert(g).second) << "byte " << byte << " looks like another";
  }
}

TEST(Font, KnownGlyphsAreTheFontsOwn) {
  PsfFont latin, more;
  std::string error;
  ASSERT_TRUE(readPsfFontFile(PENDULUMS_TEST_FONT, latin, error)) << error;
  ASSERT_TRUE(readPsfFontFile(PENDULUMS_TEST_FONT_MORE, more, error)) << error;
  auto glyphOf = [](const PsfFont& font, std::uint32_t cp) {
    return font.glyphs.at(font.glyphOf.at(cp));
  };
  // Printable ASCII as the program always drew it, from the first font.
  for (int c = 32; c <= 126; ++c) EXPECT_EQ(tableGlyph(c), glyphOf(latin, c)) << c;
  EXPECT_EQ(tableGlyph(0x82), glyphOf(latin, 0x00E9));  // é
  EXPECT_EQ(tableGlyph(0xC4), glyphOf(more, 0x2500));   // ─
  EXPECT_EQ(tableGlyph(0xCD), glyphOf(more, 0x2550));   // ═
  EXPECT_EQ(tableGlyph(0xE0), glyphOf(more, 0x03B1));   // α
  // The single line across the middle of the cell, whatever font it came from.
  EXPECT_EQ(tableGlyph(0xC4), (PsfGlyph{0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Font, PrintLineDrawsEveryGlyphFromUtf8) {
  auto p = std::make_unique<Prepared>();
  Screen& screen = p->screen;
  auto expected = startUpPicture();
  // Bytes 1 to 255 as their characters, 32 to a line, in the viewport's rows.
  for (int line = 0; line < 8; ++line) {
    std::string text, bytes;
    for (int i = 0; i < 32; ++i) {
      const int byte = line * 32 + i;
      if (byte == 0) continue;
      text += utf8(codePointOfCp437(static_cast<unsigned char>(byte)));
      bytes += static_cast<char>(byte);
    }
    const int column = line == 0 ? 11 : 10;
    screen.setTextColor(15);
    screen.locate(4 + line, column);
    screen.printLine(text.c_str());
    renderText(*expected, 4 + line, column, 15, bytes);
  }
  EXPECT_TRUE(samePicture(screen.raster(), *expected));
}

TEST(Font, MalformedTextAndControlsLeaveTheirCellsBlankAndALackIsSeen) {
  auto p = std::make_unique<Prepared>();
  Screen& screen = p->screen;
  screen.setTextColor(14);
  screen.locate(5, 10);
  // A malformed byte, a control character, a surrogate written out and an overlong slash: each
  // one cell, left as it was; a character the font lacks (the euro sign) shows the stand-in.
  screen.printLine(
      "a\xFF"
      "b\x01"
      "c\xED\xA0\x80"
      "d\xE0\x80\xAF"
      "e\xE2\x82\xAC"
      "f");
  auto expected = startUpPicture();
  renderText(*expected, 5, 10, 14, "a b c d e f");
  const std::uint8_t* standIn = glyphOrStandIn(0x20AC);
  ASSERT_NE(standIn, nullptr);
  for (int dy = 0; dy < fontHeight; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      if (standIn[dy] & (0x80u >> dx)) expected->set(8 * 18 + dx, 14 * 4 + dy, 14);
    }
  }
  EXPECT_TRUE(samePicture(screen.raster(), *expected));
  EXPECT_EQ(screen.cursorRow(), 6);
}

PsfGlyph rowsOf(const std::uint8_t* rows) {
  PsfGlyph g{};
  for (int row = 0; row < fontHeight; ++row) g[row] = rows[row];
  return g;
}

TEST(Font, BeyondTheCodePageEachCharacterHasAGlyphOfItsOwn) {
  std::set<PsfGlyph> codePage;
  for (int byte = 1; byte < 256; ++byte) codePage.insert(tableGlyph(byte));
  std::map<PsfGlyph, std::uint32_t> seen;  // each glyph's first code point
  for (const std::uint32_t cp : codePointsBeyondCp437()) {
    const std::uint8_t* glyph = glyphOf(cp);
    ASSERT_NE(glyph, nullptr) << std::hex << "U+" << cp;
    EXPECT_TRUE(hasGlyph(cp));
    const PsfGlyph g = rowsOf(glyph);
    // The soft hyphen is the hyphen, and Cyrillic letters such as A, ie or Io are drawn as the
    // Latin ones they look like; any other that repeats a glyph is drawn as something else.
    const auto earlier = seen.find(g);
    const bool cyrillic = cp >= 0x0400;
    if (cp == 0x00AD || (cyrillic && codePage.contains(g)) ||
        (cyrillic && earlier != seen.end() && earlier->second < 0x0400)) {
      continue;
    }
    EXPECT_FALSE(blank(g)) << std::hex << "U+" << cp;
    EXPECT_FALSE(codePage.contains(g)) << std::hex << "U+" << cp << " looks like a code page byte";
    EXPECT_EQ(earlier, seen.end()) << std::hex << "U+" << cp << " looks like another";
    seen.emplace(g, cp);
  }
  const PsfGlyph standIn = rowsOf(glyphOrStandIn(0x20AC));
  EXPECT_FALSE(codePage.contains(standIn) || seen.contains(standIn)) << "the stand-in is a glyph";
  EXPECT_FALSE(hasGlyph(0x20AC));
  EXPECT_FALSE(hasGlyph(0x0460));  // past the Cyrillic the table holds
  EXPECT_FALSE(hasGlyph('\n'));
  EXPECT_EQ(glyphOrStandIn('\n'), nullptr);
  EXPECT_EQ(glyphOrStandIn(notACodePoint), nullptr);
  EXPECT_EQ(glyphOf(0x00E9), fontGlyphs[0x82]);  // é from the code page, as always
}

TEST(Font, GlyphsBeyondTheCodePageAreTheFontsOwn) {
  PsfFont latin, cyrillic;
  std::string error;
  ASSERT_TRUE(readPsfFontFile(PENDULUMS_TEST_FONT, latin, error)) << error;
  ASSERT_TRUE(readPsfFontFile(PENDULUMS_TEST_FONT_CYRILLIC, cyrillic, error)) << error;
  auto glyphIn = [](const PsfFont& font, std::uint32_t cp) {
    return font.glyphs.at(font.glyphOf.at(cp));
  };
  for (const std::uint32_t cp : {0x00C0u, 0x00C9u, 0x00D1u, 0x00DCu, 0x00F5u, 0x0152u, 0x0153u}) {
    EXPECT_EQ(rowsOf(glyphOf(cp)), glyphIn(latin, cp)) << std::hex << "U+" << cp;
  }
  for (const std::uint32_t cp : {0x0416u, 0x042Fu, 0x0431u, 0x044Bu}) {
    EXPECT_EQ(rowsOf(glyphOf(cp)), glyphIn(cyrillic, cp)) << std::hex << "U+" << cp;
  }
  // The first font draws Latin-9's characters where Latin-1 has these: the three quarters sign is
  // not its Y with diaeresis, nor the currency sign its euro.
  EXPECT_NE(rowsOf(glyphOf(0x00BE)), glyphIn(latin, 0x00BE));
  EXPECT_NE(rowsOf(glyphOf(0x00A4)), glyphIn(latin, 0x00A4));
  // The accented capitals keep their accents inside the cell: the E's acute above its top bar.
  const PsfGlyph e = rowsOf(glyphOf(0x00C9));
  EXPECT_NE(e[0] | e[1] | e[2], 0);
}

// The choice among fonts, on fonts made here: a glyph one font draws for one character and names
// another by too is a stand-in, taken only where no font has the character's own.
TEST(Font, StandInsGiveWayToAGlyphOfTheCharactersOwn) {
  auto fontWith = [](const std::vector<std::vector<std::uint32_t>>& namesPerGlyph) {
    PsfFont f;
    for (std::size_t g = 0; g < namesPerGlyph.size(); ++g) {
      PsfGlyph glyph{};
      glyph[0] = static_cast<std::uint8_t>(g + 1);
      f.glyphs.push_back(glyph);
      f.namesOf.push_back(namesPerGlyph[g]);
      for (const std::uint32_t cp : namesPerGlyph[g]) f.glyphOf.emplace(cp, g);
    }
    return f;
  };
  std::vector<std::uint32_t> all;
  for (int b = 1; b < 256; ++b) all.push_back(codePointOfCp437(static_cast<unsigned char>(b)));
  // The first font shows the up triangle by its up arrow; the second has both, and everything.
  std::vector<std::vector<std::uint32_t>> first = {{0x2191, 0x25B2}, {'A'}};
  std::vector<std::vector<std::uint32_t>> second;
  for (const std::uint32_t cp : all) second.push_back({cp});
  const std::vector<PsfFont> fonts = {fontWith(first), fontWith(second)};

  Cp437Glyphs out;
  std::string error;
  ASSERT_TRUE(cp437Glyphs(fonts, out, error)) << error;
  EXPECT_EQ(out.fontOf[0x18], 0);  // ↑, the glyph's own character
  EXPECT_EQ(out.fontOf[0x1E], 1);  // ▲, not the first font's arrow
  EXPECT_EQ(out.fontOf['A'], 0);
  EXPECT_EQ(out.fontOf['B'], 1);
  EXPECT_EQ(out.fontOf[0], -1);
  EXPECT_TRUE(blank(out.glyphs[0]));

  // With only the first font, most bytes have no glyph at all, and the first is named.
  ASSERT_FALSE(cp437Glyphs({fonts[0]}, out, error));
  EXPECT_EQ(error, "no font has a glyph for code page 437 byte 0x01 (U+263A)");

  // Beyond the code page likewise: the first font shows Cyrillic Io by its E with diaeresis and
  // lacks the rest; the second has them all, each its own.
  std::vector<std::vector<std::uint32_t>> latin = {{0x00CB, 0x0401}};
  std::vector<std::vector<std::uint32_t>> every;
  for (const std::uint32_t cp : codePointsBeyondCp437()) every.push_back({cp});
  MoreGlyphs more;
  ASSERT_TRUE(moreGlyphs({fontWith(latin), fontWith(every)}, more, error)) << error;
  ASSERT_EQ(more.codePoints, codePointsBeyondCp437());
  for (std::size_t k = 0; k < more.codePoints.size(); ++k) {
    EXPECT_EQ(more.fontOf[k], more.codePoints[k] == 0x00CB ? 0 : 1) << more.codePoints[k];
  }
  ASSERT_FALSE(moreGlyphs({fontWith(latin), fontWith({{'A'}, {0x0401}})}, more, error));
  EXPECT_EQ(error, "no font has a glyph for U+00A4");
}

}  // namespace
}  // namespace pendulums::test
