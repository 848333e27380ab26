#include "hosts/shared/key_translator.h"

#include "hosts/shared/key_table.h"
#include "screen/code_page_437.h"
#include "screen/utf8.h"

namespace pendulums {

namespace {

// The letter the key types in the current layout, else the letter at its place on the keyboard
// (a layout without Latin letters still has Ctrl+C), else 0.
char letterOf(const KeyEvent& e) {
  const std::uint32_t c = e.character;
  if (c >= 'a' && c <= 'z') return static_cast<char>(c);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  if (e.usage >= usageA && e.usage <= usageZ) return static_cast<char>('a' + (e.usage - usageA));
  return 0;
}

bool isEnter(const KeyRow* row) {
  return row != nullptr && row->kind == KeyKind::control && row->pcCode == '\r';
}

// What a key gives where it gives no character.
KeyPress scanCodeOf(const KeyRow* row) {
  return KeyPress::extended(row != nullptr && row->pcCode != 0 ? row->pcCode : noScanCode);
}

KeyPress withCtrl(const KeyEvent& e, const KeyRow* row) {
  if (const char letter = letterOf(e))
    return KeyPress::character(static_cast<char>(letter - 'a' + 1));
  if (e.character == '[' || e.character == '\\' || e.character == ']') {
    return KeyPress::character(static_cast<char>(e.character - '[' + 27));
  }
  return scanCodeOf(row);
}

KeyPress withAlt(const KeyEvent& e, const KeyRow* row) {
  if (const char letter = letterOf(e)) return scanCodeOf(keyRowForUsage(usageA + (letter - 'a')));
  return scanCodeOf(row);
}

}  // namespace

HostShortcut KeyTranslator::feed(const KeyEvent& event, KeyQueue& keys) {
  if (event.kind == KeyEvent::Kind::text) {
    text(event.text, keys);
    return HostShortcut::none;
  }
  return keyDown(event, keys);
}

HostShortcut KeyTranslator::keyDown(const KeyEvent& e, KeyQueue& keys) {
  const KeyRow* row = keyRowForUsage(e.usage);
  // A modifier pressed between Alt+X and its late text must not let that text through.
  if (row != nullptr && row->kind == KeyKind::modifier) return HostShortcut::none;

  // The key before never got its text: it still counts, once.
  keys.push(waiting_);
  waiting_ = KeyPress::none();
  // Set again below for the keys that may have a late text of their own.
  dropText_ = false;

  // AltGr arrives as Mode on X11 and as Ctrl+Alt on Windows: either way the text is the key.
  const KeyModifiers& m = e.modifiers;
  const bool altGr = m.altGr || (m.ctrl && m.alt);
  const bool ctrl = !altGr && m.ctrl;
  const bool alt = !altGr && m.alt;

  const bool breaks =
      row != nullptr && (row->kind == KeyKind::breakKey || row->kind == KeyKind::breakLock);
  if (ctrl && (breaks || letterOf(e) == 'c')) {
    dropText_ = true;
    // Held down, the shortcut acts once: a second interrupt would answer the break prompt.
    return m.repeat ? HostShortcut::none : HostShortcut::interrupt;
  }
  if (alt && isEnter(row)) return m.repeat ? HostShortcut::none : HostShortcut::toggleFullScreen;
  if (ctrl && letterOf(e) == 'q') {
    dropText_ = true;
    return HostShortcut::quit;
  }
  // Held down, a save a refresh would fill the folder.
  if (ctrl && letterOf(e) == 's') {
    dropText_ = true;
    return m.repeat ? HostShortcut::none : HostShortcut::save;
  }
  // Held down, Pause would hold and let go by turns.
  if (!ctrl && !m.meta && row != nullptr && row->kind == KeyKind::breakKey) {
    dropText_ = true;
    return m.repeat ? HostShortcut::none : HostShortcut::pause;
  }

  KeyKind kind = row == nullptr ? KeyKind::character : row->kind;
  if (kind == KeyKind::keypad) kind = m.numLock ? KeyKind::character : KeyKind::extended;
  switch (kind) {
    case KeyKind::control:
      keys.push(KeyPress::character(static_cast<char>(row->pcCode)));
      break;
    case KeyKind::extended:
    case KeyKind::breakKey:
      keys.push(scanCodeOf(row));
      break;
    case KeyKind::character:
      dropText_ = true;
      if (m.meta) break;  // the system's own shortcuts
      if (ctrl) {
        keys.push(withCtrl(e, row));
      } else if (alt) {
        keys.push(withAlt(e, row));
      } else if (e.character == 0 && !onKeypad(e.usage)) {
        keys.push(scanCodeOf(row));  // no text will come: a dead key, or none in this layout
      } else {
        waiting_ = scanCodeOf(row);
        dropText_ = false;
      }
      break;
    case KeyKind::keypad:
    case KeyKind::breakLock:
    case KeyKind::modifier:
      break;
  }
  return HostShortcut::none;
}

void KeyTranslator::text(std::string_view utf8, KeyQueue& keys) {
  if (utf8.empty()) return;
  const bool drop = dropText_ && waiting_.empty();
  dropText_ = false;
  if (drop) return;
  KeyPress press = waiting_;
  waiting_ = KeyPress::none();
  bool typed = false;  // a text no key waits for counts only if it holds a character
  while (!utf8.empty()) {
    const std::uint32_t codePoint = nextCodePoint(utf8);
    const int byte = cp437FromCodePoint(codePoint);
    if (byte >= 0) {
      press = KeyPress::character(static_cast<char>(byte));
      break;
    }
    typed = typed || (codePoint >= 0xA0 && codePoint != notACodePoint);
  }
  if (press.empty() && typed) press = KeyPress::extended(noScanCode);
  keys.push(press);
}

}  // namespace pendulums
