#pragma once

#include <cstdint>
#include <string_view>

#include "hosts/shared/key_translator.h"
#include "hosts/shared/pause_hold.h"
#include "screen/key_press.h"
#include "screen/key_queue.h"

namespace pendulums {

// A keydown as the page hands it over: KeyboardEvent's code and key (UTF-8) and its flags.
struct PageKeyDown {
  std::string_view code;
  std::string_view key;
  bool ctrl = false;
  bool alt = false;
  bool altGraph = false;  // getModifierState("AltGraph")
  bool meta = false;
  bool repeat = false;
  bool composing = false;  // an input method is composing
};

// The answer to one keydown, as bits of one number: what the page does with the event, and what
// the key meant (which the page's tests read). A press's two bytes are in bits 16 to 31.
namespace page_key {
inline constexpr int handled = 1 << 0;  // the page calls preventDefault
inline constexpr int fullScreen = 1 << 1;
inline constexpr int interrupt = 1 << 2;
inline constexpr int press = 1 << 3;
inline constexpr int dropped = 1 << 4;  // the press was lost: the inbox was full
inline constexpr int held = 1 << 5;     // Pause holds the picture after this key
inline constexpr int pressShift = 16;   // where the press's first byte starts; its second follows
}  // namespace page_key

// The page's keys: each keydown through the shared translator, and the presses waiting for the
// program's next pump. Like a keyboard buffer the inbox has a fixed size, and a press that
// arrives while it is full is dropped.
class PageKeys {
 public:
  static constexpr std::uint32_t capacity = 32;

  // Translates one keydown. While the presentation runs, its press or interrupt waits here and
  // the page keeps the event from the browser; after the end only Alt+Enter is the page's.
  int keyDown(const PageKeyDown& event, bool running);

  // Moves the waiting presses into the program's queue; true when an interrupt was asked for.
  bool drain(KeyQueue& keys);

  // Pause holds the presentation's picture (hosts/shared/pause_hold.h): while it holds, the page
  // runs no refresh, and the key that lets go goes no further. Ctrl+Q is the browser's.
  void allowPause(bool allowed) { pause_.allow(allowed); }
  bool held() const { return pause_.held(); }
  void hold() { pause_.hold(); }

 private:
  KeyTranslator translator_;
  PauseHold pause_;
  KeyPress waiting_[capacity] = {};
  std::uint32_t first_ = 0;
  std::uint32_t count_ = 0;
  bool interrupt_ = false;
};

}  // namespace pendulums
