#include "hosts/browser/page_keys.h"

#include "hosts/shared/key_table.h"
#include "screen/utf8.h"

namespace pendulums {

namespace {

// A modifier by the layout's word, whatever key it sits on or none (a virtual keyboard's).
bool namesModifier(std::string_view key) {
  constexpr std::string_view names[] = {"Shift",  "Control",    "Alt",      "AltGraph", "Meta",
                                        "OS",     "Super",      "Hyper",    "Fn",       "FnLock",
                                        "Symbol", "SymbolLock", "CapsLock", "NumLock"};
  for (const std::string_view name : names) {
    if (key == name) return true;
  }
  return false;
}

// The key's row: by its code, except where the browser says something better with the key.
int usageOf(const PageKeyDown& e, bool typesCharacter) {
  // Ctrl+Break, as some systems deliver it, whatever the code.
  if (e.key == "Cancel") return usagePause;
  const KeyRow* row = keyRowForDomCode(e.code);
  // A virtual keyboard may leave the code empty; for keys without a character, the key's name
  // is then the code of the key it stands for (Enter, ArrowUp, F1...).
  if (row == nullptr && e.code.empty() && !typesCharacter) row = keyRowForDomCode(e.key);
  return row == nullptr ? 0 : row->usage;
}

}  // namespace

int PageKeys::keyDown(const PageKeyDown& e, bool running) {
  // The input method's keys are its own; the key that starts it ("Process") is a key like any.
  if (e.composing || namesModifier(e.key)) return 0;
  // Any other name (Dead, Unidentified, Process, F13...) is a key that types nothing now.
  std::string_view rest = e.key;
  const std::uint32_t first = nextCodePoint(rest);
  const bool typesCharacter = first != notACodePoint && rest.empty();

  KeyModifiers m;
  m.ctrl = e.ctrl;
  m.alt = e.alt;
  m.altGr = e.altGraph;
  // The browser has applied Num Lock to the key already: a keypad key that typed a character
  // had it on.
  m.numLock = typesCharacter;
  m.meta = e.meta;
  m.repeat = e.repeat;

  // A keydown is the key-down and the text of the desktop's events at once.
  KeyQueue presses;
  const bool heldBefore = running && pause_.held();
  const HostShortcut shortcut = pause_.feed(
      translator_, KeyEvent::down(usageOf(e, typesCharacter), typesCharacter ? first : 0, m),
      presses);
  if (typesCharacter && translator_.waitsForText()) {
    pause_.feed(translator_, KeyEvent::typed(e.key), presses);
  }

  int answer = 0;
  if (running && pause_.held()) answer |= page_key::held;
  // The key that held or let go was the page's alone.
  if (running && (heldBefore || pause_.held())) answer |= page_key::handled;
  if (shortcut == HostShortcut::toggleFullScreen)
    answer |= page_key::fullScreen | page_key::handled;
  if (shortcut == HostShortcut::interrupt) {
    answer |= page_key::interrupt;
    if (running) {
      interrupt_ = true;
      answer |= page_key::handled;
    }
  }
  if (!presses.empty()) {
    const KeyPress p = presses.pop();
    const std::uint32_t bytes =
        std::uint32_t{static_cast<std::uint8_t>(p.chars[0])} << page_key::pressShift |
        std::uint32_t{static_cast<std::uint8_t>(p.chars[1])} << (page_key::pressShift + 8);
    answer |= page_key::press | static_cast<int>(bytes);
    if (running) {
      answer |= page_key::handled;
      if (count_ == capacity) {
        answer |= page_key::dropped;
      } else {
        waiting_[(first_ + count_) % capacity] = p;
        ++count_;
      }
    }
  }
  return answer;
}

bool PageKeys::drain(KeyQueue& keys) {
  for (; count_ > 0; --count_) {
    keys.push(waiting_[first_]);
    first_ = (first_ + 1) % capacity;
  }
  const bool interrupt = interrupt_;
  interrupt_ = false;
  return interrupt;
}

}  // namespace pendulums
