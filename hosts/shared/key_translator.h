#pragma once

#include <cstdint>
#include <string_view>

#include "screen/key_press.h"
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
// that is no character. It decides Ctrl's and Alt's letter and the brackets, and whether a key
// off the keypad will type at all (a dead key has none); the typed character is the text's.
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

// Presses the host takes for itself; they never enter the key queue. Ctrl+Q quits at once, as the
// window's close button does; Pause alone is the host's hold on the picture
// (hosts/shared/pause_hold.h).
// Ctrl+S saves what the window shows (hosts/sdl/window_saves.h).
enum class HostShortcut { none, toggleFullScreen, interrupt, quit, pause, save };

// Turns key-down and text events into exactly one queue entry per key-down that is not a
// modifier alone or a host shortcut: the key's character where code page 437 has it, else 0 and
// the key's PC scan code, else 0 and noScanCode. A key that types is only known for certain once
// its text arrives (shift, caps lock, the layout and AltGr applied), so such a key-down waits for
// it; if the next key-down comes first, the waiting key counts once without its text. Keys that
// give no text are answered at the key-down: Enter, Escape, Backspace, Tab, Ctrl or Alt with a
// key, keys without a character, and a key off the keypad that the layout gives no character (a
// dead key: the character it composes is the text of the key that follows); the next text after
// a typing key answered so (Alt+X, Ctrl+1) is its own and is dropped. A text that no key-down
// waits for stands for a key the host could not name, and counts as one key if it holds a
// character.
class KeyTranslator {
 public:
  HostShortcut feed(const KeyEvent& event, KeyQueue& keys);

  // Whether the last key-down waits for its text.
  bool waitsForText() const { return !waiting_.empty(); }
  // Forgets the key-down waiting for its text, and that text when it comes: the key that ends a
  // pause goes no further.
  void dropWaiting() {
    waiting_ = KeyPress::none();
    dropText_ = true;
  }

 private:
  HostShortcut keyDown(const KeyEvent& event, KeyQueue& keys);
  void text(std::string_view utf8, KeyQueue& keys);

  KeyPress waiting_;  // what the key-down waiting for its text gives if its text has no byte
  bool dropText_ = false;
};

}  // namespace pendulums
