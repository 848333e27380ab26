#pragma once

#include <cstdint>
#include <string_view>

#include "screen/key_queue.h"

namespace pendulums {

// The modifiers held at a key-down, and whether it is the keyboard's repeat of a held key.
struct KeyModifiers {
  bool ctrl = false;
  bool alt = false;
  bool altGr = false;  // X11's Mode switch, the browser's AltGraph; Ctrl+Alt counts as it too
  bool numLock = false;
  bool meta = false;  // the system's key (Command, Windows): its combinations are the system's
  bool repeat = false;
};

// One keyboard event in no platform's terms. `usage` names the key by its USB HID usage
// (keyboard page), which SDL's scancodes and the browser's KeyboardEvent.code both follow.
// `character` is what the layout makes of the key (SDL's keycode, the browser's key), or 0 when
// that is no character; only its letter and the brackets matter, for Ctrl and Alt.
struct KeyEvent {
  enum class Kind : std::uint8_t { down, text };
  Kind kind = Kind::down;
  int usage = 0;
  std::uint32_t character = 0;
  KeyModifiers modifiers;
  std::string_view text;  // UTF-8, for text events; only read during the call

  static KeyEvent down(int usage, std::uint32_t character, KeyModifiers modifiers = {}) {
    return KeyEvent{Kind::down, usage, character, modifiers, {}};
  }
  static KeyEvent typed(std::string_view text) { return KeyEvent{Kind::text, 0, 0, {}, text}; }
};

// Presses the host takes for itself; they never enter the key queue.
enum class HostShortcut { none, toggleFullScreen, interrupt };

// Turns key-down and text events into exactly one queue entry per key-down. A key with a
// character is only known for certain once its text arrives (shift, caps lock, the layout and
// AltGr applied), so such a key-down waits for the text; keys that give no text (Enter, Escape,
// Backspace, Tab, Ctrl+letter, Alt+letter, keys without a character) are answered at the
// key-down, and any text that follows is dropped until the next key-down.
class KeyTranslator {
 public:
  HostShortcut feed(const KeyEvent& event, KeyQueue& keys);

 private:
  HostShortcut keyDown(const KeyEvent& event, KeyQueue& keys);
  void text(std::string_view utf8, KeyQueue& keys) const;

  bool dropText_ = false;
};

}  // namespace pendulums
