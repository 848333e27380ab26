#include <algorithm>
#include <string_view>

#include "screen/canvas.h"
#include "screen/font.h"
#include "screen/utf8.h"

namespace pendulums {

void Canvas::setTextColor(int colour) {
  if (!validColour(colour)) return;
  textColour_ = colour;
}

void Canvas::locate(int row, int column) {
  cursorRow_ = std::clamp(row, 1, textRows);
  cursorColumn_ = std::clamp(column, 1, textColumns);
}

void Canvas::putGlyph(int row, int column, const std::uint8_t* glyph) {
  if (glyph == nullptr || row < 1 || row > textRows || column < 1 || column > textColumns) return;
  const int x0 = cellWidth * (column - 1), y0 = cellHeight * (row - 1);
  const auto colour = static_cast<std::uint8_t>(textColour_);
  for (int dy = 0; dy < cellHeight; ++dy) {
    for (int dx = 0; dx < cellWidth; ++dx) {
      if (glyph[dy] & (0x80u >> dx)) raster_.set(x0 + dx, y0 + dy, colour);
    }
  }
}

void Canvas::printLine(const char* text) {
  if (!modeOn_ || text == nullptr) return;
  // UTF-8, one cell a character; a control or a malformed sequence leaves its cell as it was, a
  // character the font lacks shows the font's stand-in.
  for (std::string_view rest(text); !rest.empty();) {
    const std::uint8_t* glyph = glyphOrStandIn(nextCodePoint(rest));
    if (cursorColumn_ > textColumns) {
      cursorColumn_ = 1;
      ++cursorRow_;
    }
    putGlyph(cursorRow_, cursorColumn_, glyph);
    ++cursorColumn_;
  }
  cursorColumn_ = 1;
  // Past the last row nothing is drawn and nothing scrolls; the cursor stops one row below.
  cursorRow_ = std::min(cursorRow_ + 1, textRows + 1);
}

}  // namespace pendulums
