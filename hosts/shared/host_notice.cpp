#include "hosts/shared/host_notice.h"

#include <algorithm>

#include "screen/font.h"
#include "screen/raster.h"
#include "screen/utf8.h"

namespace pendulums {

namespace {

constexpr int glyphWidth = 8;
constexpr int glyphHeight = fontHeight;
// Across the picture, the strip keeps to the surround below the frame: its last 36 rows.
constexpr int surroundRows = 36;
constexpr int linesOverPicture = 2;

// Where the notice may break a line: at a space, not at a no-break one, which has a glyph of its
// own.
const std::uint8_t* space() {
  return fontGlyphs[' ' - fontFirst];
}

}  // namespace

bool HostNotice::wrap(int columns, int most) {
  lineCount_ = 0;
  textWidth_ = 0;
  int at = 0;
  while (at < glyphCount_) {
    while (at < glyphCount_ && glyphs_[at] == space()) ++at;
    if (at == glyphCount_) break;
    if (lineCount_ == most) return false;
    Line line{at, 0};
    int end = at;  // past the last word that fits
    while (end < glyphCount_) {
      int wordEnd = end;
      while (wordEnd < glyphCount_ && glyphs_[wordEnd] == space()) ++wordEnd;
      while (wordEnd < glyphCount_ && glyphs_[wordEnd] != space()) ++wordEnd;
      if (wordEnd - at > columns) break;
      end = wordEnd;
    }
    if (end == at) return false;  // a word longer than the line
    line.count = end - at;
    lines_[lineCount_++] = line;
    textWidth_ = std::max(textWidth_, line.count * glyphWidth);
    at = end;
  }
  return lineCount_ > 0;
}

bool HostNotice::fit(const PixelRect& room, int largestScale, int most, int tallest) {
  for (int s = largestScale; s >= 1; --s) {
    const int columns = (room.w / s - 2 * padding) / glyphWidth;
    if (columns < 1 || !wrap(std::min(columns, maxTextWidth / glyphWidth), most)) continue;
    const int h = (textHeight() + 2 * padding) * s;
    if (h > std::min(room.h, tallest)) continue;
    scale_ = s;
    return true;
  }
  lineCount_ = 0;
  return false;
}

void HostNotice::layOut(std::string_view utf8, int outputWidth, int outputHeight) {
  glyphCount_ = 0;
  while (!utf8.empty() && glyphCount_ < maxGlyphs) {
    const std::uint8_t* glyph = glyphOrStandIn(nextCodePoint(utf8));
    if (glyph != nullptr) glyphs_[glyphCount_++] = glyph;
  }
  lineCount_ = 0;
  overPicture_ = false;
  box_ = {};
  const PixelRect area = letterbox(outputWidth, outputHeight);
  if (area.w <= 0 || area.h <= 0) return;
  // As large as the picture's own pixels are tall, or smaller.
  const int largest = std::max(1, area.h / Raster::height);
  PixelRect band{};
  if (area.x > 0) {
    band = {area.x + area.w, 0, outputWidth - area.x - area.w, outputHeight};
  } else if (area.y > 0) {
    band = {0, area.y + area.h, outputWidth, outputHeight - area.y - area.h};
  }
  if (band.w > 0 && band.h > 0 && fit(band, largest, maxLines, band.h)) {
    const int w = (textWidth_ + 2 * padding) * scale_;
    const int h = (textHeight() + 2 * padding) * scale_;
    // Beside the picture it stands at the picture's foot; below it, in the band's middle.
    box_ = {band.x + (band.w - w) / 2, area.x > 0 ? area.y + area.h - h : band.y + (band.h - h) / 2,
            w, h};
  } else if (fit(area, largest, linesOverPicture, area.h * surroundRows / Raster::height)) {
    overPicture_ = true;
    const int h = (textHeight() + 2 * padding) * scale_;
    box_ = {area.x, area.y + area.h - h, area.w, h};
  } else {
    return;
  }
  textX_ = box_.x + (box_.w - textWidth_ * scale_) / 2;
  textY_ = box_.y + padding * scale_;
}

void HostNotice::draw(int scale, std::uint32_t* origin, int pitch, std::uint32_t ink,
                      std::uint32_t paper) const {
  for (int l = 0; l < lineCount_; ++l) {
    const Line& line = lines_[l];
    const int left = (textWidth_ - line.count * glyphWidth) / 2;
    for (int y = 0; y < glyphHeight * scale; ++y) {
      std::uint32_t* row =
          origin + static_cast<std::ptrdiff_t>(l * glyphHeight * scale + y) * pitch;
      std::fill(row, row + textWidth_ * scale, paper);
      for (int g = 0; g < line.count; ++g) {
        const std::uint8_t bits = glyphs_[line.first + g][y / scale];
        std::uint32_t* out = row + (left + g * glyphWidth) * scale;
        for (int x = 0; x < glyphWidth * scale; ++x) {
          out[x] = (bits & (0x80 >> (x / scale))) != 0 ? ink : paper;
        }
      }
    }
  }
}

}  // namespace pendulums
