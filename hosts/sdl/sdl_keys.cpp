/*
 * Turns key-down and text events into entries of the key queue, and picks out the presses the host
 * takes for itself. A key-down is looked up by scancode in one table: keys that bring no text are
 * queued at once, while a plain character key only opens the way for its text event, which is
 * decoded from UTF-8 and mapped to code page 437. The two halves share a single flag, dropText_,
 * set by the last key-down that was not a modifier, so events must be fed in the order they
 * arrived.
 */
#include "hosts/sdl/sdl_keys.h"

#include <SDL.h>

#include <array>

namespace pendulums {

namespace {

// The kind decides whether keyDown answers at once or leaves the key to its text event. The keypad
// kind is settled into character or extended by Num Lock before any answer is chosen.
enum class KeyKind : std::uint8_t {
  character,  // its character comes as text; with Alt, 0 and `code`
  control,    // no text comes: `code` is the character itself
  extended,   // no character: 0 and `code`
  keypad,     // a character with Num Lock on, else 0 and `code`
  silent,     // modifiers, locks, Pause: nothing by themselves
};

// In a character row the code serves only Alt: A alone gives whatever its text says, Alt+A gives 0
// and 30.
struct KeyRow {
  SDL_Scancode scancode;
  KeyKind kind;
  std::uint8_t code;  // the classic PC scan code, or the character for control keys
};

using K = KeyKind;

// The one table of keys the program knows. Alt with a digit gives the BIOS codes 120 to 131.
constexpr KeyRow kKeys[] = {
    {SDL_SCANCODE_A, K::character, 30},
    {SDL_SCANCODE_B, K::character, 48},
    {SDL_SCANCODE_C, K::character, 46},
    {SDL_SCANCODE_D, K::character, 32},
    {SDL_SCANCODE_E, K::character, 18},
    {SDL_SCANCODE_F, K::character, 33},
    {SDL_SCANCODE_G, K::character, 34},
    {SDL_SCANCODE_H, K::character, 35},
    {SDL_SCANCODE_I, K::character, 23},
    {SDL_SCANCODE_J, K::character, 36},
    {SDL_SCANCODE_K, K::character, 37},
    {SDL_SCANCODE_L, K::character, 38},
    {SDL_SCANCODE_M, K::character, 50},
    {SDL_SCANCODE_N, K::character, 49},
    {SDL_SCANCODE_O, K::character, 24},
    {SDL_SCANCODE_P, K::character, 25},
    {SDL_SCANCODE_Q, K::character, 16},
    {SDL_SCANCODE_R, K::character, 19},
    {SDL_SCANCODE_S, K::character, 31},
    {SDL_SCANCODE_T, K::character, 20},
    {SDL_SCANCODE_U, K::character, 22},
    {SDL_SCANCODE_V, K::character, 47},
    {SDL_SCANCODE_W, K::character, 17},
    {SDL_SCANCODE_X, K::character, 45},
    {SDL_SCANCODE_Y, K::character, 21},
    {SDL_SCANCODE_Z, K::character, 44},
    {SDL_SCANCODE_1, K::character, 120},
    {SDL_SCANCODE_2, K::character, 121},
    {SDL_SCANCODE_3, K::character, 122},
    {SDL_SCANCODE_4, K::character, 123},
    {SDL_SCANCODE_5, K::character, 124},
    {SDL_SCANCODE_6, K::character, 125},
    {SDL_SCANCODE_7, K::character, 126},
    {SDL_SCANCODE_8, K::character, 127},
    {SDL_SCANCODE_9, K::character, 128},
    {SDL_SCANCODE_0, K::character, 129},
    {SDL_SCANCODE_MINUS, K::character, 130},
    {SDL_SCANCODE_EQUALS, K::character, 131},
    {SDL_SCANCODE_LEFTBRACKET, K::character, 26},
    {SDL_SCANCODE_RIGHTBRACKET, K::character, 27},
    {SDL_SCANCODE_SEMICOLON, K::character, 39},
    {SDL_SCANCODE_APOSTROPHE, K::character, 40},
    {SDL_SCANCODE_GRAVE, K::character, 41},
    {SDL_SCANCODE_BACKSLASH, K::character, 43},
    {SDL_SCANCODE_NONUSHASH, K::character, 43},
    {SDL_SCANCODE_COMMA, K::character, 51},
    {SDL_SCANCODE_PERIOD, K::character, 52},
    {SDL_SCANCODE_SLASH, K::character, 53},
    {SDL_SCANCODE_SPACE, K::character, 57},
    {SDL_SCANCODE_NONUSBACKSLASH, K::character, 86},
    {SDL_SCANCODE_KP_DIVIDE, K::character, 53},
    {SDL_SCANCODE_KP_MULTIPLY, K::character, 55},
    {SDL_SCANCODE_KP_MINUS, K::character, 74},
    {SDL_SCANCODE_KP_PLUS, K::character, 78},

    {SDL_SCANCODE_RETURN, K::control, 13},
    {SDL_SCANCODE_KP_ENTER, K::control, 13},
    {SDL_SCANCODE_ESCAPE, K::control, 27},
    {SDL_SCANCODE_BACKSPACE, K::control, 8},
    {SDL_SCANCODE_TAB, K::control, 9},

    {SDL_SCANCODE_UP, K::extended, 72},
    {SDL_SCANCODE_DOWN, K::extended, 80},
    {SDL_SCANCODE_LEFT, K::extended, 75},
    {SDL_SCANCODE_RIGHT, K::extended, 77},
    {SDL_SCANCODE_HOME, K::extended, 71},
    {SDL_SCANCODE_END, K::extended, 79},
    {SDL_SCANCODE_PAGEUP, K::extended, 73},
    {SDL_SCANCODE_PAGEDOWN, K::extended, 81},
    {SDL_SCANCODE_INSERT, K::extended, 82},
    {SDL_SCANCODE_DELETE, K::extended, 83},
    {SDL_SCANCODE_F1, K::extended, 59},
    {SDL_SCANCODE_F2, K::extended, 60},
    {SDL_SCANCODE_F3, K::extended, 61},
    {SDL_SCANCODE_F4, K::extended, 62},
    {SDL_SCANCODE_F5, K::extended, 63},
    {SDL_SCANCODE_F6, K::extended, 64},
    {SDL_SCANCODE_F7, K::extended, 65},
    {SDL_SCANCODE_F8, K::extended, 66},
    {SDL_SCANCODE_F9, K::extended, 67},
    {SDL_SCANCODE_F10, K::extended, 68},
    {SDL_SCANCODE_F11, K::extended, 133},
    {SDL_SCANCODE_F12, K::extended, 134},

    {SDL_SCANCODE_KP_7, K::keypad, 71},
    {SDL_SCANCODE_KP_8, K::keypad, 72},
    {SDL_SCANCODE_KP_9, K::keypad, 73},
    {SDL_SCANCODE_KP_4, K::keypad, 75},
    {SDL_SCANCODE_KP_5, K::keypad, 76},
    {SDL_SCANCODE_KP_6, K::keypad, 77},
    {SDL_SCANCODE_KP_1, K::keypad, 79},
    {SDL_SCANCODE_KP_2, K::keypad, 80},
    {SDL_SCANCODE_KP_3, K::keypad, 81},
    {SDL_SCANCODE_KP_0, K::keypad, 82},
    {SDL_SCANCODE_KP_PERIOD, K::keypad, 83},

    {SDL_SCANCODE_LSHIFT, K::silent, 42},
    {SDL_SCANCODE_RSHIFT, K::silent, 54},
    {SDL_SCANCODE_LCTRL, K::silent, 29},
    {SDL_SCANCODE_RCTRL, K::silent, 29},
    {SDL_SCANCODE_LALT, K::silent, 56},
    {SDL_SCANCODE_RALT, K::silent, 56},
    {SDL_SCANCODE_LGUI, K::silent, 91},
    {SDL_SCANCODE_RGUI, K::silent, 92},
    {SDL_SCANCODE_MODE, K::silent, 0},
    {SDL_SCANCODE_CAPSLOCK, K::silent, 58},
    {SDL_SCANCODE_NUMLOCKCLEAR, K::silent, 69},
    {SDL_SCANCODE_SCROLLLOCK, K::silent, 70},
    {SDL_SCANCODE_PAUSE, K::silent, 69},
};

// Indexed by scancode so that a lookup is one load; built once from the table above.
constexpr int kScancodeCount = SDL_NUM_SCANCODES;
// Inverts kKeys at compile time. If a scancode stood in two rows, the later one would win.
constexpr std::array<std::int16_t, kScancodeCount> kRowOf = [] {
  std::array<std::int16_t, kScancodeCount> rows{};
  // Row 0 is a real key, so scancodes without a row need -1 rather than the zero they start with.
  rows.fill(-1);
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    rows[static_cast<std::size_t>(kKeys[i].scancode)] = static_cast<std::int16_t>(i);
  }
  return rows;
}();

// Null means a scancode out of range or not in the table; keyDown then treats the key as one whose
// character may come as text.
const KeyRow* rowFor(int scancode) {
  if (scancode < 0 || scancode >= kScancodeCount) return nullptr;
  const int row = kRowOf[static_cast<std::size_t>(scancode)];
  return row < 0 ? nullptr : &kKeys[row];
}

// The letter the key types in the current layout, else the letter at its place on the keyboard
// (a layout without Latin letters still has Ctrl+C), else 0.
char letterOf(const KeyEvent& e) {
  // The layout goes first, so that Ctrl and Alt follow the letter typed and not the key's place.
  if (e.keycode >= 'a' && e.keycode <= 'z') return static_cast<char>(e.keycode);
  // Relies on SDL numbering A to Z without gaps: with a Cyrillic layout the key at C's place is A
  // + 2, which gives 'c'.
  if (e.scancode >= SDL_SCANCODE_A && e.scancode <= SDL_SCANCODE_Z) {
    return static_cast<char>('a' + (e.scancode - SDL_SCANCODE_A));
  }
  return 0;
}

// Unicode code points of the code page 437 bytes 128 to 255.
constexpr std::uint16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Reads one code point from the front of `s` and drops its bytes; a malformed sequence gives
// 0xFFFFFFFF and drops one byte, so that any input ends.
std::uint32_t nextCodePoint(std::string_view& s) {
  // The caller must not pass an empty view, as the first byte is read unchecked.
  const auto b0 = static_cast<unsigned char>(s[0]);
  int length = 0;
  std::uint32_t cp = 0;
  // The first byte tells the length and holds the top bits. Continuation bytes, 0xC0, 0xC1 and
  // anything above 0xF4 cannot start a character and leave length at 0.
  if (b0 < 0x80) {
    length = 1;
    cp = b0;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1Fu;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0Fu;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07u;
  }
  constexpr std::uint32_t bad = 0xFFFFFFFFu;
  if (length == 0 || s.size() < static_cast<std::size_t>(length)) {
    s.remove_prefix(1);
    return bad;
  }
  for (int i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
    // Only the first byte is dropped here, so that a character following a broken one survives: C3
    // 41 gives one bad value and then 'A'.
    if ((b & 0xC0u) != 0x80u) {
      s.remove_prefix(1);
      return bad;
    }
    // Each further byte adds six bits: C3 A9 starts with 3, and 3 << 6 | 0x29 is 0xE9.
    cp = (cp << 6) | (b & 0x3Fu);
  }
  // The bytes go before the value is judged, so a complete sequence with a refused value is
  // dropped whole and gives one bad result.
  s.remove_prefix(static_cast<std::size_t>(length));
  // Overlong forms, surrogates and values past Unicode are not characters.
  static constexpr std::uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
  // The smallest value allowed is indexed by length: E0 80 AF decodes to 0x2F, below the 0x800
  // that three bytes require.
  if (cp < least[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return bad;
  return cp;
}

}  // namespace

// The high half is found by a linear search: 0xE9 stands at index 2 and gives 130. The malformed
// marker 0xFFFFFFFF matches no 16-bit entry, so it ends as -1 too.
int cp437FromCodePoint(std::uint32_t cp) {
  if (cp >= 0x20 && cp <= 0x7E) return static_cast<int>(cp);
  for (int i = 0; i < 128; ++i) {
    if (kCp437High[i] == cp) return 128 + i;
  }
  return -1;
}

HostShortcut KeyTranslator::feed(const KeyEvent& event, KeyQueue& keys) {
  if (event.kind == KeyEvent::Kind::text) {
    // The flag is not changed here, so all text events up to the next key-down share the same
    // fate.
    if (!dropText_) text(event.text, keys);
    return HostShortcut::none;
  }
  return keyDown(event, keys);
}

HostShortcut KeyTranslator::keyDown(const KeyEvent& e, KeyQueue& keys) {
  const KeyRow* row = rowFor(e.scancode);
  // Pause and Scroll Lock are silent in the table but must get past this return, since with Ctrl
  // they interrupt.
  const bool modifierKey = row != nullptr && row->kind == KeyKind::silent &&
                           e.scancode != SDL_SCANCODE_PAUSE &&
                           e.scancode != SDL_SCANCODE_SCROLLLOCK;
  // A modifier pressed between Alt+X and its late text must not let that text through.
  if (modifierKey) return HostShortcut::none;

  // AltGr arrives as Mode on X11 and as Ctrl+Alt on Windows: either way the text is the key.
  const bool altGr =
      (e.modifiers & KMOD_MODE) != 0 || ((e.modifiers & KMOD_CTRL) && (e.modifiers & KMOD_ALT));
  // AltGr clears both flags, so a character typed with it waits for its text instead of being
  // taken as a Ctrl or Alt combination.
  const bool ctrl = !altGr && (e.modifiers & KMOD_CTRL) != 0;
  const bool alt = !altGr && (e.modifiers & KMOD_ALT) != 0;
  const bool numLock = (e.modifiers & KMOD_NUM) != 0;

  // Dropping is the default for every path below; only a plain character key lifts it.
  dropText_ = true;
  // Tested before the general Ctrl+letter case, which would otherwise queue Ctrl+C as character 3.
  if (ctrl && (e.scancode == SDL_SCANCODE_PAUSE || e.scancode == SDL_SCANCODE_SCROLLLOCK ||
               letterOf(e) == 'c')) {
    // Held down, the shortcut acts once: a second interrupt would answer the break prompt.
    return e.repeat ? HostShortcut::none : HostShortcut::interrupt;
  }
  // Must come before the switch, where Enter would be queued as 13 whatever the modifiers.
  if (alt && (e.scancode == SDL_SCANCODE_RETURN || e.scancode == SDL_SCANCODE_KP_ENTER)) {
    return e.repeat ? HostShortcut::none : HostShortcut::toggleFullScreen;
  }

  // A key without a row becomes a character key, so the control and extended cases below can use
  // row without a null check.
  KeyKind kind = row == nullptr ? KeyKind::character : row->kind;
  // Keypad 7 waits for its text with Num Lock on; with it off it gives 0 and 71, as Home does.
  if (kind == KeyKind::keypad) kind = numLock ? KeyKind::character : KeyKind::extended;
  switch (kind) {
    case KeyKind::control:
      keys.push(KeyPress::character(static_cast<char>(row->code)));
      break;
    case KeyKind::extended:
      keys.push(KeyPress::extended(row->code));
      break;
    case KeyKind::character:
      if (ctrl) {
        if (const char letter = letterOf(e)) {
          // Ctrl+A gives 1 and Ctrl+Z 26.
          keys.push(KeyPress::character(static_cast<char>(letter - 'a' + 1)));
        } else if (e.keycode == '[' || e.keycode == '\\' || e.keycode == ']') {
          // These three are neighbours in ASCII, so they give 27, 28 and 29. Other Ctrl
          // combinations queue nothing, and their text is dropped.
          keys.push(KeyPress::character(static_cast<char>(e.keycode - '[' + 27)));
        }
      } else if (alt) {
        if (const char letter = letterOf(e)) {
          // The code comes from the letter's own row, not the pressed key's: where the key at Q's
          // place types 'a', Alt with it gives 30 and not 16. All 26 letters must stay in the
          // table, as the result is not checked for null.
          keys.push(KeyPress::extended(rowFor(SDL_SCANCODE_A + (letter - 'a'))->code));
        } else if (row != nullptr) {
          keys.push(KeyPress::extended(row->code));
        }
      } else {
        dropText_ = false;
      }
      break;
    case KeyKind::keypad:
    // Reached by Pause and Scroll Lock without Ctrl, which queue nothing.
    case KeyKind::silent:
      break;
  }
  return HostShortcut::none;
}

// Queues one press for each character that code page 437 has and skips the others. The loop ends
// on any input because nextCodePoint takes at least one byte each time.
void KeyTranslator::text(std::string_view utf8, KeyQueue& keys) const {
  while (!utf8.empty()) {
    const int byte = cp437FromCodePoint(nextCodePoint(utf8));
    if (byte >= 0) keys.push(KeyPress::character(static_cast<char>(byte)));
  }
}

}  // namespace pendulums
