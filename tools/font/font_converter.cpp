// Turns the console fonts into C++ tables at build time, so the program needs no font file: all 256
// glyphs of code page 437 from the fonts before --more, and the glyphs beyond the code page by
// code point from the fonts after it. Each glyph comes from the first font that has its code
// point, so that later fonts only fill what the first lacks.
// Usage: pendulums-font-converter FONT.psf[.gz]... --more FONT.psf[.gz]... OUTPUT.cpp
#include <cstdio>
#include <string>
#include <vector>

#include "screen/code_page_437.h"
#include "services/output_file.h"
#include "services/same_file.h"
#include "services/stop_signals.h"
#include "tools/font/cp437_glyphs.h"
#include "tools/font/more_glyphs.h"
#include "tools/font/psf_font.h"

namespace {

// The file's name after its last slash, for the table's line comments.
std::string baseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Code points a font's table names for glyphs drawn as something else: in code page 437's places
// of one half, one quarter and superscript n, Lat15-VGA14 has an oe, an OE and a copyright sign,
// and FullGreek-VGA14 the last two; in the Latin-1 places that Latin-9 took over, Lat15-VGA14
// draws the euro sign, S, s, Z and z with caron and Y with diaeresis. They are left to the later
// fonts.
struct Misnamed {
  const char* font;
  std::vector<std::uint32_t> codePoints;
};
const Misnamed misnamed[] = {
    {"Lat15-VGA14.psf.gz",
     {0x00BD, 0x00BC, 0x207F, 0x00A4, 0x00A6, 0x00A8, 0x00B4, 0x00B8, 0x00BE}},
    {"FullGreek-VGA14.psf.gz", {0x00BC, 0x207F}},
};

void forgetMisnamed(const std::string& path, pendulums::PsfFont& font) {
  for (const Misnamed& m : misnamed) {
    if (baseName(path) != m.font) continue;
    for (const std::uint32_t cp : m.codePoints) {
      const auto found = font.glyphOf.find(cp);
      if (found == font.glyphOf.end()) continue;
      std::erase(font.namesOf[found->second], cp);
      font.glyphOf.erase(found);
    }
  }
}

// Reads the fonts argv[first..last), each as the table may use it.
bool readFonts(char** argv, int first, int last, std::vector<pendulums::PsfFont>& fonts) {
  fonts.assign(static_cast<std::size_t>(last - first), {});
  std::string error;
  for (int i = first; i < last; ++i) {
    pendulums::PsfFont& font = fonts[static_cast<std::size_t>(i - first)];
    if (!pendulums::readPsfFontFile(argv[i], font, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
    forgetMisnamed(argv[i], font);
  }
  return true;
}

void appendGlyph(std::string& out, const pendulums::PsfGlyph& glyph) {
  char cell[8];
  for (std::size_t row = 0; row < glyph.size(); ++row) {
    std::snprintf(cell, sizeof cell, "0x%02X%s", glyph[row], row + 1 < glyph.size() ? ", " : "");
    out += cell;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int more = 0;
  for (int i = 1; i < argc - 1 && more == 0; ++i) {
    if (std::string(argv[i]) == "--more") more = i;
  }
  if (argc < 5 || more < 2 || more > argc - 3) {
    std::fprintf(stderr, "usage: %s FONT.psf[.gz]... --more FONT.psf[.gz]... OUTPUT.cpp\n",
                 argv[0]);
    return 2;
  }
  const char* output = argv[argc - 1];
  for (int i = 1; i < argc - 1; ++i) {
    if (i != more && pendulums::nameSameFile(argv[i], output)) {
      std::fprintf(stderr, "%s: the output %s is the font %s itself\n", argv[0], output, argv[i]);
      return 2;
    }
  }
  pendulums::catchStopSignals();
  std::vector<pendulums::PsfFont> fonts, moreFonts;
  if (!readFonts(argv, 1, more, fonts) || !readFonts(argv, more + 1, argc - 1, moreFonts)) return 1;
  std::string error;
  pendulums::Cp437Glyphs table;
  pendulums::MoreGlyphs moreTable;
  if (!pendulums::cp437Glyphs(fonts, table, error) ||
      !pendulums::moreGlyphs(moreFonts, moreTable, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
    return 1;
  }

  std::string out = "// Generated from " + std::string(argv[1]);
  for (int i = 2; i < more; ++i) {
    out += (i == 2 ? ", then for what it lacks " : ", then ") + std::string(argv[i]);
  }
  out += ";\n// beyond the code page from " + std::string(argv[more + 1]);
  for (int i = more + 2; i < argc - 1; ++i) out += ", then " + std::string(argv[i]);
  out +=
      "\n// by pendulums-font-converter; do not edit.\n"
      "#include \"screen/font.h\"\n\nnamespace pendulums {\n\n"
      "// Code page 437 byte by byte.\n"
      "const std::uint8_t fontGlyphs[fontLast - fontFirst + 1][fontHeight] = {\n";
  char line[160];
  for (std::size_t c = 0; c < table.glyphs.size(); ++c) {
    out += "    {";
    appendGlyph(out, table.glyphs[c]);
    // Printable ASCII names itself, but the backslash is labelled '/': the row holds the font's
    // own backslash, and one that ended a comment line would splice the next line into it.
    if (c >= 32 && c <= 126) {
      std::snprintf(line, sizeof line, "},  // '%c'", c == '\\' ? '/' : static_cast<char>(c));
    } else {
      std::snprintf(
          line, sizeof line, "},  // 0x%02X U+%04X", static_cast<unsigned>(c),
          static_cast<unsigned>(pendulums::codePointOfCp437(static_cast<unsigned char>(c))));
    }
    out += line;
    const int f = table.fontOf[c];
    if (f > 0) out += " from " + baseName(argv[f + 1]);
    out += "\n";
  }
  out +=
      "};\n\n"
      "// Beyond the code page, by code point.\n"
      "const FontGlyph fontMoreGlyphs[] = {\n";
  for (std::size_t k = 0; k < moreTable.codePoints.size(); ++k) {
    std::snprintf(line, sizeof line, "    {0x%04X, {",
                  static_cast<unsigned>(moreTable.codePoints[k]));
    out += line;
    appendGlyph(out, moreTable.glyphs[k]);
    out += "}},";
    const int f = moreTable.fontOf[k];
    if (f > 0) out += "  // from " + baseName(argv[more + 1 + f]);
    out += "\n";
  }
  out +=
      "};\n"
      "const int fontMoreCount = static_cast<int>(sizeof fontMoreGlyphs / sizeof "
      "fontMoreGlyphs[0]);\n"
      "\n}  // namespace pendulums\n";
  std::string writeError;
  if (!pendulums::writeFileAtomically(output, out.data(), out.size(), writeError)) {
    std::fprintf(stderr, "%s\n", writeError.c_str());
    // Stopped by a signal: 128 + its number, as a shell reports a killed command.
    const int signal = pendulums::stopSignal().load();
    return signal != 0 ? 128 + signal : 1;
  }
  return 0;
}
