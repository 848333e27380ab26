// The shared translator as the desktop window feeds it: SDL's key events, converted.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/keys/key_translator.h"
#include "hosts/sdl/sdl_key_event.h"

namespace pendulums {
namespace {

// Shorthands for the events SDL sends; keycodes are what a US layout gives.
KeyEvent sdlDown(SDL_Scancode sc, SDL_Keycode kc, Uint16 mod, bool repeat) {
  // Value initialisation zeroes the fields not set below, so each converted event depends on the
  // arguments alone.
  SDL_KeyboardEvent e{};
  e.type = SDL_KEYDOWN;
  e.state = SDL_PRESSED;
  // SDL marks an auto-repeated key-down by a non-zero repeat field; the type stays SDL_KEYDOWN.
  e.repeat = repeat ? 1 : 0;
  e.keysym.scancode = sc;
  e.keysym.sym = kc;
  e.keysym.mod = mod;
  return keyEventFromSdl(e);
}
// A fresh press. No key-up is ever sent in these tests, so a second press of the same key is told
// from a held one by the repeat flag alone.
KeyEvent down(SDL_Scancode sc, SDL_Keycode kc, Uint16 mod = KMOD_NONE) {
  return sdlDown(sc, kc, mod, false);
}
// The same key-down with the repeat flag set, as SDL sends while a key stays pressed.
KeyEvent held(SDL_Scancode sc, SDL_Keycode kc, Uint16 mod = KMOD_NONE) {
  return sdlDown(sc, kc, mod, true);
}
// SDL's letter scancodes run in order from A, so 'h' gives SDL_SCANCODE_A + 7, and its keycode is
// the lower-case ASCII letter. Pass only 'a' to 'z'; a capital is made by the modifier and the
// text that follows.
KeyEvent letter(char c, Uint16 mod = KMOD_NONE) {
  return down(static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'a')), c, mod);
}
// Text enters as the translator's own event, without an SDL text event in between, so only the
// key-downs go through keyEventFromSdl.
KeyEvent text(const char* utf8) {
  return KeyEvent::typed(utf8);
}
// A poll boundary: the translator keeps its state across it, as the host does.
KeyEvent poll() {
  // Empty text must neither queue a key nor end the wait for real text: 'h', poll, "h" still gives
  // one h, and Alt+X, poll, "x" still drops the x.
  return KeyEvent::typed({});
}

KeyPress ch(char c) {
  return KeyPress::character(c);
}
// Takes control codes and code page 437 bytes written as numbers, such as 13 or 0x94; the cast
// narrows them to the one byte a KeyPress holds.
KeyPress ch(int c) {
  return KeyPress::character(static_cast<char>(c));
}
// Extended keys are two bytes, a 0 and then the code, so ext(72) appears as "0,72" in a failure
// message.
KeyPress ext(int code) {
  return KeyPress::extended(static_cast<std::uint8_t>(code));
}

// The events go in order to one translator. Keys and shortcuts are expected separately, and a row
// that leaves shortcuts out asserts that none was returned.
struct Case {
  const char* name;
  std::vector<KeyEvent> events;
  std::vector<KeyPress> expected;
  std::vector<HostShortcut> shortcuts = {};
};

// Going through unsigned char prints 0x94 as 148 even where char is signed. The lone 0 code and an
// extended key stay apart, as "0" and "0,72".
std::string show(const KeyPress& k) {
  if (k.length == 1) return std::to_string(static_cast<unsigned char>(k.chars[0]));
  if (k.length == 2) return "0," + std::to_string(static_cast<unsigned char>(k.chars[1]));
  return "-";
}

// One of two forms of AltGr in the table; the other is left Ctrl with right Alt. Right Alt by
// itself counts as plain Alt.
constexpr Uint16 kAltGr = KMOD_MODE;

// Rows turn on whether the key-down or the text decides. Alt+X queues 0,45 at key-down and its
// text is dropped. A plain or AltGr key queues nothing until its text comes, and then one key per
// code point that code page 437 has: "@" gives a key, the euro sign none. Enter is queued at
// key-down, so its "\r" must not add a second 13. In malformed text the bad bytes are skipped and
// a following z still counts.
const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"letter waits for its text", {letter('h'), text("h")}, {ch('h')}},
      {"shift comes from the text", {letter('h', KMOD_LSHIFT), text("H")}, {ch('H')}},
      {"text in a later poll still counts", {letter('h'), poll(), text("h")}, {ch('h')}},
      {"a key-down with no text gives nothing", {letter('h')}, {}},
      {"presses keep their order",
       {letter('a'), text("a"), down(SDL_SCANCODE_RETURN, SDLK_RETURN), letter('b'), text("b")},
       {ch('a'), ch(13), ch('b')}},
      {"digits and punctuation",
       {down(SDL_SCANCODE_1, '1'), text("1"), down(SDL_SCANCODE_SLASH, '/', KMOD_SHIFT), text("?")},
       {ch('1'), ch('?')}},
      {"space", {down(SDL_SCANCODE_SPACE, ' '), text(" ")}, {ch(' ')}},
      {"Enter Escape Backspace Tab at key-down",
       {down(SDL_SCANCODE_RETURN, SDLK_RETURN), down(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE),
        down(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), down(SDL_SCANCODE_TAB, SDLK_TAB),
        down(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER)},
       {ch(13), ch(27), ch(8), ch(9), ch(13)}},
      {"a stray text after Enter is not a second press",
       {down(SDL_SCANCODE_RETURN, SDLK_RETURN), text("\r")},
       {ch(13)}},
      {"Ctrl+letter is its control code",
       {letter('a', KMOD_LCTRL), letter('z', KMOD_RCTRL)},
       {ch(1), ch(26)}},
      {"Ctrl+letter follows the layout's letter",
       {down(SDL_SCANCODE_Q, 'a', KMOD_LCTRL), down(SDL_SCANCODE_A, 0x444, KMOD_LCTRL)},
       {ch(1), ch(1)}},
      {"Ctrl+[ is Escape", {down(SDL_SCANCODE_LEFTBRACKET, '[', KMOD_LCTRL)}, {ch(27)}},
      {"extended keys",
       {down(SDL_SCANCODE_UP, SDLK_UP), down(SDL_SCANCODE_DOWN, SDLK_DOWN),
        down(SDL_SCANCODE_LEFT, SDLK_LEFT), down(SDL_SCANCODE_RIGHT, SDLK_RIGHT),
        down(SDL_SCANCODE_HOME, SDLK_HOME), down(SDL_SCANCODE_END, SDLK_END),
        down(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP), down(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN),
        down(SDL_SCANCODE_INSERT, SDLK_INSERT), down(SDL_SCANCODE_DELETE, SDLK_DELETE)},
       {ext(72), ext(80), ext(75), ext(77), ext(71), ext(79), ext(73), ext(81), ext(82), ext(83)}},
      {"function keys",
       {down(SDL_SCANCODE_F1, SDLK_F1), down(SDL_SCANCODE_F10, SDLK_F10),
        down(SDL_SCANCODE_F11, SDLK_F11), down(SDL_SCANCODE_F12, SDLK_F12)},
       {ext(59), ext(68), ext(133), ext(134)}},
      {"keypad without Num Lock moves, with it types",
       {down(SDL_SCANCODE_KP_8, SDLK_KP_8), down(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM),
        text("8")},
       {ext(72), ch('8')}},
      {"Alt+letter is 0 and its scan code, its text dropped",
       {letter('x', KMOD_LALT), text("x"), letter('a', KMOD_RALT), text("a")},
       {ext(45), ext(30)}},
      {"Alt+letter's text may come a poll later",
       {letter('x', KMOD_LALT), poll(), text("x"), letter('b'), text("b")},
       {ext(45), ch('b')}},
      {"a modifier between Alt+X and its text keeps the drop",
       {letter('x', KMOD_LALT), down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LALT), text("x")},
       {ext(45)}},
      {"Alt+digit gives the BIOS code",
       {down(SDL_SCANCODE_1, '1', KMOD_LALT), text("1")},
       {ext(120)}},
      {"AltGr gives the character typed",
       {down(SDL_SCANCODE_Q, 'q', kAltGr), text("@"),
        down(SDL_SCANCODE_E, 'e', KMOD_LCTRL | KMOD_RALT), text("\xE2\x82\xAC"),
        down(SDL_SCANCODE_2, '2', kAltGr), text("\xC2\xB2")},
       {ch('@'), ch(0xFD)}},
      {"non-ASCII text gives its code page 437 byte",
       {down(SDL_SCANCODE_SEMICOLON, 0xF6), text("\xC3\xB6"), down(SDL_SCANCODE_E, 'e'),
        text("\xC3\xA9"), down(SDL_SCANCODE_S, 's'), text("\xC3\x9F")},
       {ch(0x94), ch(0x82), ch(0xE1)}},
      {"a character with no code page 437 byte gives nothing",
       {down(SDL_SCANCODE_E, 'e'), text("\xE2\x82\xAC"), down(SDL_SCANCODE_A, 'a'),
        text("\xF0\x9F\x98\x80")},
       {}},
      {"one entry per code point",
       {down(SDL_SCANCODE_A, 'a'), text("a\xC3\xA9z")},
       {ch('a'), ch(0x82), ch('z')}},
      {"malformed UTF-8 gives nothing and ends",
       {down(SDL_SCANCODE_A, 'a'), text("\xC3"), down(SDL_SCANCODE_A, 'a'), text("\xFF\x80z"),
        down(SDL_SCANCODE_A, 'a'), text("\xC0\xAF"), down(SDL_SCANCODE_A, 'a'),
        text("\xED\xA0\x80")},
       {ch('z')}},
      {"a dead key then its letter gives the composed character",
       {down(SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE), letter('e'), text("\xC3\xA9")},
       {ch(0x82)}},
      {"modifiers and locks alone give nothing",
       {down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), down(SDL_SCANCODE_RCTRL, SDLK_RCTRL),
        down(SDL_SCANCODE_LALT, SDLK_LALT), down(SDL_SCANCODE_RALT, SDLK_MODE),
        down(SDL_SCANCODE_LGUI, SDLK_LGUI), down(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK),
        down(SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR),
        down(SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK), down(SDL_SCANCODE_PAUSE, SDLK_PAUSE)},
       {}},
      {"a held key repeats",
       {letter('h'), text("h"), held(SDL_SCANCODE_H, 'h'), text("h"),
        held(SDL_SCANCODE_DOWN, SDLK_DOWN)},
       {ch('h'), ch('h'), ext(80)}},
      {"an unknown key gives its text",
       {down(SDL_SCANCODE_INTERNATIONAL3, 0xA5), text("\xC2\xA5")},
       {ch(0x9D)}},
      {"an out-of-range usage is harmless",
       {KeyEvent::down(-5, 0), text("q"), KeyEvent::down(100000, 0), text("r")},
       {ch('q'), ch('r')}},
      {"the Mode key of X11 layouts is AltGr, a modifier",
       {letter('x', KMOD_LALT), down(SDL_SCANCODE_MODE, SDLK_MODE, KMOD_LALT), text("x")},
       {ext(45)}},
      {"the system key changes nothing on the desktop",
       {letter('h', KMOD_LGUI), text("h")},
       {ch('h')}},
      {"Alt+Enter toggles and is not queued",
       {down(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT), text("\r"),
        held(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT),
        down(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT)},
       {},
       {HostShortcut::toggleFullScreen, HostShortcut::toggleFullScreen}},
      {"Ctrl+C, Ctrl+Break and Ctrl+ScrollLock interrupt, once while held",
       {letter('c', KMOD_LCTRL), held(SDL_SCANCODE_C, 'c', KMOD_LCTRL),
        letter('c', KMOD_LCTRL | KMOD_SHIFT), down(SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_RCTRL),
        down(SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK, KMOD_LCTRL)},
       {},
       {HostShortcut::interrupt, HostShortcut::interrupt, HostShortcut::interrupt,
        HostShortcut::interrupt}},
      {"AltGr+C is a character, not the interrupt",
       {down(SDL_SCANCODE_C, 'c', KMOD_LCTRL | KMOD_RALT), text("\xC2\xA9")},
       {}},
  };
  // The table is static, so the returned reference stays valid. In its interrupt row five
  // key-downs give four interrupts because the held C does not count again; in the Alt+Enter row
  // the held Enter likewise adds no toggle.
  return table;
}

// Failures use EXPECT, so one bad row does not hide the rows after it, and the trace gives the
// row's name.
TEST(SdlKeyTranslation, TableOfEventSequences) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    // A new translator and queue for each row keep a pending text drop or a held key from leaking
    // into the next one.
    KeyTranslator translator;
    KeyQueue queue;
    std::vector<HostShortcut> shortcuts;
    for (const KeyEvent& e : c.events) {
      // Keys come out through the queue and a shortcut through the return value. One event may
      // queue several keys, as "a\xC3\xA9z" queues three.
      const HostShortcut s = translator.feed(e, queue);
      if (s != HostShortcut::none) shortcuts.push_back(s);
    }
    // The queue is emptied only after the last event, so it has to hold a whole row's keys; the
    // longest row queues ten.
    std::vector<KeyPress> got;
    while (!queue.empty()) got.push_back(queue.pop());
    // Comparing text shows both whole sequences on a failure, such as "97 13 98 " for a, Enter, b,
    // so a missing, extra or swapped key is seen at once.
    std::string want, have;
    for (const KeyPress& k : c.expected) want += show(k) + " ";
    for (const KeyPress& k : got) have += show(k) + " ";
    EXPECT_EQ(want, have);
    // Order and number both count here, which is what catches a repeat that fires its shortcut
    // again.
    EXPECT_EQ(c.shortcuts, shortcuts);
  }
}

}  // namespace
}  // namespace pendulums
