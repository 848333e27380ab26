// The font converter's reader on any bytes, and the choice of the code page's glyphs from what it
// read: either a font, or false with a reason on one line; then either all 256 glyphs, or false
// with a reason, and likewise the glyphs beyond the code page.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/font/cp437_glyphs.h"
#include "tools/font/more_glyphs.h"
#include "tools/font/psf_font.h"

namespace {

void check(bool ok, const std::string& error, const char* what) {
  if (ok != error.empty() || error.find('\n') != std::string::npos) {
    std::fprintf(stderr, "font fuzz: %s ok %d with error '%s'\n", what, ok ? 1 : 0, error.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<pendulums::PsfFont> fonts(1);
  std::string error;
  const bool ok = pendulums::readPsfFont(data, size, fonts[0], error);
  check(ok, error, "read");
  if (!ok) return 0;
  for (const auto& [cp, glyph] : fonts[0].glyphOf) {
    if (glyph >= fonts[0].glyphs.size()) std::abort();
  }
  pendulums::Cp437Glyphs glyphs;
  std::string chooseError;
  check(pendulums::cp437Glyphs(fonts, glyphs, chooseError), chooseError, "choose");
  pendulums::MoreGlyphs more;
  std::string moreError;
  check(pendulums::moreGlyphs(fonts, more, moreError), moreError, "choose beyond the code page");
  return 0;
}
