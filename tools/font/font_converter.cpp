// Turns the console fonts into a C++ table of all 256 glyphs of code page 437 at build time, so
// the program needs no font file. Each byte's glyph comes from the first font that has its code
// point, so that later fonts only fill what the first lacks.
// Usage: pendulums-font-converter FONT.psf[.gz]... OUTPUT.cpp
#include <cstdio>
#include <string>
#include <vector>

#include "screen/code_page_437.h"
#include "services/output_file.h"
#include "services/same_file.h"
#include "services/stop_signals.h"
#include "tools/font/cp437_glyphs.h"
#include "tools/font/psf_font.h"

namespace {

// The file's name after its last slash, for the table's line comments.
std::string baseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Code points a font's table names for glyphs drawn as something else: in code page 437's places
// of one half, one quarter and superscript n, Lat15-VGA14 has an oe, an OE and a copyright sign,
// and FullGreek-VGA14 the last two. They are left to the later fonts.
struct Misnamed {
  const char* font;
  std::vector<std::uint32_t> codePoints;
};
const Misnamed misnamed[] = {
    {"Lat15-VGA14.psf.gz", {0x00BD, 0x00BC, 0x207F}},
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FONT.psf[.gz]... OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  const char* output = argv[argc - 1];
  for (int i = 1; i < argc - 1; ++i) {
    if (pendulums::nameSameFile(argv[i], output)) {
      std::fprintf(stderr, "%s: the output %s is the font %s itself\n", argv[0], output, argv[i]);
      return 2;
    }
  }
  pendulums::catchStopSignals();
  std::vector<pendulums::PsfFont> fonts(static_cast<std::size_t>(argc - 2));
  std::string error;
  for (std::size_t f = 0; f < fonts.size(); ++f) {
    if (!pendulums::readPsfFontFile(argv[f + 1], fonts[f], error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    forgetMisnamed(argv[f + 1], fonts[f]);
  }
  pendulums::Cp437Glyphs table;
  if (!pendulums::cp437Glyphs(fonts, table, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
    return 1;
  }

  std::string out = "// Generated from " + std::string(argv[1]);
  for (int i = 2; i < argc - 1; ++i) {
    out += (i == 2 ? ", then for what it lacks " : ", then ") + std::string(argv[i]);
  }
  out +=
      " by pendulums-font-converter; do not edit.\n"
      "#include \"screen/font.h\"\n\nnamespace pendulums {\n\n"
      "// Code page 437 byte by byte.\n"
      "const std::uint8_t fontGlyphs[fontLast - fontFirst + 1][fontHeight] = {\n";
  char line[160];
  for (std::size_t c = 0; c < table.glyphs.size(); ++c) {
    out += "    {";
    for (std::size_t row = 0; row < table.glyphs[c].size(); ++row) {
      std::snprintf(line, sizeof line, "0x%02X%s", table.glyphs[c][row],
                    row + 1 < table.glyphs[c].size() ? ", " : "");
      out += line;
    }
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
  out += "};\n\n}  // namespace pendulums\n";
  std::string writeError;
  if (!pendulums::writeFileAtomically(output, out.data(), out.size(), writeError)) {
    std::fprintf(stderr, "%s\n", writeError.c_str());
    // Stopped by a signal: 128 + its number, as a shell reports a killed command.
    const int signal = pendulums::stopSignal().load();
    return signal != 0 ? 128 + signal : 1;
  }
  return 0;
}
