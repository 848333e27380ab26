// Turns the console font into a C++ table at build time, so the program needs no font file.
// Usage: pendulums-font-converter FONT.psf[.gz] OUTPUT.cpp
#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "services/stop_signals.h"
#include "services/output_file.h"
#include "services/same_file.h"
#include "tools/font/psf_font.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FONT.psf[.gz] OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  if (pendulums::nameSameFile(argv[1], argv[2])) {
    std::fprintf(stderr, "%s: the output %s is the font itself\n", argv[0], argv[2]);
    return 2;
  }
  pendulums::catchStopSignals();
  gzFile in = gzopen(argv[1], "rb");
  if (in == nullptr) {
    std::fprintf(stderr, "cannot open font %s\n", argv[1]);
    return 1;
  }
  std::vector<std::uint8_t> data;
  std::uint8_t buffer[4096];
  int n;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0 && data.size() < (1u << 24)) {
    data.insert(data.end(), buffer, buffer + n);
  }
  const bool readError = n < 0;
  gzclose(in);
  if (readError) {
    std::fprintf(stderr, "cannot read font %s\n", argv[1]);
    return 1;
  }
  pendulums::AsciiGlyphs glyphs{};
  std::string error;
  if (!pendulums::extractAsciiGlyphs(data.data(), data.size(), glyphs, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::string out = "// Generated from " + std::string(argv[1]) +
                    " by pendulums-font-converter; do not edit.\n"
                    "#include \"screen/font.h\"\n\nnamespace pendulums {\n\n"
                    "const std::uint8_t kFontGlyphs[kFontLast - kFontFirst + 1][kFontHeight] = {\n";
  char line[160];
  for (std::size_t c = 0; c < glyphs.size(); ++c) {
    out += "    {";
    for (std::size_t row = 0; row < glyphs[c].size(); ++row) {
      std::snprintf(line, sizeof line, "0x%02X%s", glyphs[c][row],
                    row + 1 < glyphs[c].size() ? ", " : "");
      out += line;
    }
    // Only the label differs: the row holds the font's own backslash, whose stroke runs from top
    // left to bottom right. No backslash goes into the generated line comments, where one that
    // ended a line would splice the next line into the comment.
    std::snprintf(line, sizeof line, "},  // '%c'\n",
                  static_cast<char>(c + 32) == '\\' ? '/' : static_cast<char>(c + 32));
    out += line;
  }
  out += "};\n\n}  // namespace pendulums\n";
  std::string writeError;
  if (!pendulums::writeFileAtomically(argv[2], out.data(), out.size(), writeError)) {
    std::fprintf(stderr, "%s\n", writeError.c_str());
    // Stopped by a signal: 128 + its number, as a shell reports a killed command.
    const int signal = pendulums::stopSignal().load();
    return signal != 0 ? 128 + signal : 1;
  }
  return 0;
}
