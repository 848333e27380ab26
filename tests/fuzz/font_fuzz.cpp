// The font converter's reader on any bytes: either the 95 glyphs, or false with a reason.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/font/psf_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pendulums::AsciiGlyphs glyphs{};
  std::string error;
  const bool ok = pendulums::extractAsciiGlyphs(data, size, glyphs, error);
  if (ok != error.empty() || error.find('\n') != std::string::npos) {
    std::fprintf(stderr, "font fuzz: ok %d with error '%s'\n", ok ? 1 : 0, error.c_str());
    std::abort();
  }
  return 0;
}
