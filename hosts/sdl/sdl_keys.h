#pragma once

#include <cstdint>
#include <string_view>

#include "screen/key_queue.h"

namespace pendulums {

// One keyboard event as the host receives it, copied out of SDL's event so that the translation
// can be fed and tested without a window. Codes are SDL's: scancode (SDL_Scancode), keycode
// (SDL_Keycode), modifiers (SDL_Keymod).
struct KeyEvent {
  enum class Kind : std::uint8_t { down, text };
  Kind kind = Kind::down;
  int scancode = 0;
  int keycode = 0;
  std::uint16_t modifiers = 0;
  bool repeat = false;
  std::string_view text;  // UTF-8, for text events; only read during the call

  static KeyEvent down(int scancode, int keycode, std::uint16_t modifiers = 0,
                       bool repeat = false) {
    return KeyEvent{Kind::down, scancode, keycode, modifiers, repeat, {}};
  }
  static KeyEvent typed(std::string_view text) {
    return KeyEvent{Kind::text, 0, 0, 0, false, text};
  }
};

// Presses the host takes for itself; they never enter the key queue.
enum class HostShortcut { none, toggleFullScreen, interrupt };

// Turns SDL's key-down and text events into exactly one queue entry per key-down. A key with a
// character is only known for certain once its text event arrives (shift, caps lock, the layout
// and AltGr applied), so such a key-down waits for the text; keys that SDL sends no text for
// (Enter, Escape, Backspace, Tab, Ctrl+letter, Alt+letter, keys without a character) are
// answered at the key-down, and any text that follows is dropped until the next key-down.
class KeyTranslator {
 public:
  HostShortcut feed(const KeyEvent& event, KeyQueue& keys);

 private:
  HostShortcut keyDown(const KeyEvent& event, KeyQueue& keys);
  void text(std::string_view utf8, KeyQueue& keys) const;

  bool dropText_ = false;
};

// The code page 437 byte for a Unicode code point, or -1 when it has none. Printable ASCII maps
// to itself; control characters have none.
int cp437FromCodePoint(std::uint32_t codePoint);

}  // namespace pendulums
