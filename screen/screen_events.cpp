#include <string_view>

#include "screen/font.h"
#include "screen/screen.h"
#include "screen/text_rooms.h"
#include "screen/utf8.h"
#include "words/catalogue.h"

namespace pendulums {

bool Screen::runGoesOnAfterAnyBreakPrompt() {
  if (ended_) return false;
  if (interruptPending_) runBreakPrompt();
  return !ended_;
}

void Screen::pump() {
  switch (host_.pumpEvents(keys_)) {
    case HostRequest::quit:
      endRun();
      break;
    case HostRequest::interrupt:
      interruptPending_ = true;
      break;
    case HostRequest::none:
      break;
  }
}

void Screen::endRun() {
  if (ended_) return;
  ended_ = true;
  host_.handBack();
}

void Screen::runBreakPrompt() {
  interruptPending_ = false;
  keys_.clear();
  if (canvas_.modeOn()) {
    const char* const lines[] = {words().breakLine, words().breakReturnLine};
    // The last two rows lie wholly on the surround, below the frame, where nothing covers them.
    int row = textRows - 1;
    for (const char* line : lines) {
      reportTextRoom(line, 1, {row, 1, textColumns, "break prompt"});
      // UTF-8 as printLine reads it, but cut at the last column rather than wrapped.
      std::string_view rest(line);
      for (int column = 1; !rest.empty() && column <= textColumns; ++column) {
        const std::uint8_t* glyph = glyphOrStandIn(nextCodePoint(rest));
        canvas_.setTextColor(15);
        canvas_.putGlyph(row, column, glyph);
      }
      ++row;
    }
  }
  for (int i = 0; i < breakPauseRefreshes && !ended_; ++i) {
    host_.refresh(canvas_.raster());
    pump();
  }
  keys_.clear();
  while (!ended_) {
    host_.refresh(canvas_.raster());
    pump();
    // A second interrupt answers the prompt as a key would.
    if (interruptPending_ || !keys_.empty()) break;
  }
  interruptPending_ = false;
  keys_.clear();
  endRun();
}

KeyPress Screen::pollKey() {
  if (!runGoesOnAfterAnyBreakPrompt()) return endKey();
  host_.refresh(canvas_.raster());
  pump();
  if (!runGoesOnAfterAnyBreakPrompt()) return endKey();
  return keys_.pop();
}

void Screen::shutdown() {
  if (!runGoesOnAfterAnyBreakPrompt()) return;
  endRun();
}

}  // namespace pendulums
