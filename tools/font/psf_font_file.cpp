/*
 * Loads a font file into memory through zlib, whose gzread also passes uncompressed files through
 * unchanged, and hands the bytes to readPsfFont.
 */
#include <zlib.h>

#include <vector>

#include "tools/font/psf_font.h"

namespace pendulums {

bool readPsfFontFile(const char* path, PsfFont& font, std::string& error) {
  gzFile in = gzopen(path, "rb");
  if (in == nullptr) return error = "cannot open font " + std::string(path), false;
  std::vector<std::uint8_t> data;
  std::uint8_t buffer[4096];
  int n;
  // No console font comes near 16 MiB: past that the file is something else.
  while ((n = gzread(in, buffer, sizeof buffer)) > 0 && data.size() < (1u << 24)) {
    data.insert(data.end(), buffer, buffer + n);
  }
  // n still holds the last gzread result: negative is a failure, zero the end of the file.
  const bool readError = n < 0;
  gzclose(in);
  if (readError) return error = "cannot read font " + std::string(path), false;
  if (!readPsfFont(data.data(), data.size(), font, error)) {
    error = std::string(path) + ": " + error;
    return false;
  }
  return true;
}

}  // namespace pendulums
