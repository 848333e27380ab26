// The shared translator as the desktop window feeds it: SDL's key events, converted.
#include <gtest/gtest.h>

#include <vector>

#include "hosts/shared/pause_hold.h"
#include "tests/unit/hosts/sdl_key_cases.h"

namespace pendulums {
namespace {

using namespace sdl_keys;

// Each row gives a name, the events in order, the entries that must be queued and the shortcuts
// that must be answered; a row without the last list expects no shortcut. The two lists are
// compared apart, so a row does not fix the order between an entry and a shortcut. A typing key
// queues nothing until its text comes, so letter('h') alone expects an empty queue, while Enter,
// the arrows, Ctrl+letter and Alt+letter need no text. A new row for a plain character therefore
// needs both the key-down and a text event.
const std::vector<Case>& cases() {
  // Static, so the rows are built once, on the first call, and the reference handed out stays
  // valid afterwards. Repeats are counted exactly: the Ctrl+C row has five key-downs but four
  // interrupts, because the held one gives none, whereas the Ctrl+Q row expects six quits from six
  // key-downs, its repeat included. With Ctrl the layout's letter decides first: keycode 'a' at
  // Q's place gives 1, the code of Ctrl+A. A Cyrillic keycode has no such letter, so the key's
  // place decides: 0x444 at A gives 1 as well, and 0x439 at Q quits.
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
      {"the keypad's keys type though SDL names them by the key",
       {down(SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE), text("/"),
        down(SDL_SCANCODE_KP_EQUALS, SDLK_KP_EQUALS), text("=")},
       {ch('/'), ch('=')}},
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
      {"AltGr gives the character typed, or the key's code",
       {down(SDL_SCANCODE_Q, 'q', altGr), text("@"),
        down(SDL_SCANCODE_E, 'e', KMOD_LCTRL | KMOD_RALT), text("\xE2\x82\xAC"),
        down(SDL_SCANCODE_2, '2', altGr), text("\xC2\xB2")},
       {ch('@'), ext(18), ch(0xFD)}},
      {"non-ASCII text gives its code page 437 byte",
       {down(SDL_SCANCODE_SEMICOLON, 0xF6), text("\xC3\xB6"), down(SDL_SCANCODE_E, 'e'),
        text("\xC3\xA9"), down(SDL_SCANCODE_S, 's'), text("\xC3\x9F")},
       {ch(0x94), ch(0x82), ch(0xE1)}},
      {"a character with no code page 437 byte gives the key's scan code",
       {down(SDL_SCANCODE_E, 'e'), text("\xE2\x82\xAC"), down(SDL_SCANCODE_A, 'a'),
        text("\xF0\x9F\x98\x80")},
       {ext(18), ext(30)}},
      {"one entry per key-down: the first character code page 437 has",
       {down(SDL_SCANCODE_A, 'a'), text("a\xC3\xA9z"), down(SDL_SCANCODE_E, 'e'),
        text("\xE2\x82\xAC\xC3\xA9")},
       {ch('a'), ch(0x82)}},
      {"malformed UTF-8 gives the key's code and ends",
       {down(SDL_SCANCODE_A, 'a'), text("\xC3"), down(SDL_SCANCODE_A, 'a'), text("\xFF\x80z"),
        down(SDL_SCANCODE_A, 'a'), text("\xC0\xAF"), down(SDL_SCANCODE_A, 'a'),
        text("\xED\xA0\x80")},
       {ext(30), ch('z'), ext(30), ext(30)}},
      {"modifiers and locks alone give nothing",
       {down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), down(SDL_SCANCODE_RCTRL, SDLK_RCTRL),
        down(SDL_SCANCODE_LALT, SDLK_LALT), down(SDL_SCANCODE_RALT, SDLK_MODE),
        down(SDL_SCANCODE_LGUI, SDLK_LGUI), down(SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK),
        down(SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR),
        down(SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK)},
       {}},
      {"a held key repeats",
       {letter('h'), text("h"), held(SDL_SCANCODE_H, 'h'), text("h"),
        held(SDL_SCANCODE_DOWN, SDLK_DOWN)},
       {ch('h'), ch('h'), ext(80)}},
      {"an unknown key gives its text",
       {down(SDL_SCANCODE_INTERNATIONAL3, 0xA5), text("\xC2\xA5")},
       {ch(0x9D)}},
      {"an out-of-range usage is a key without a code",
       {KeyEvent::down(-5, 'q'), text("q"), KeyEvent::down(100000, 0), text("r")},
       {ch('q'), ext(noScanCode)}},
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
      {"Ctrl+Q quits whatever the layout, Shift, Num Lock or a repeat, and is not queued",
       {letter('q', KMOD_LCTRL), text("\x11"), letter('q', KMOD_RCTRL | KMOD_LSHIFT),
        letter('q', KMOD_LCTRL | KMOD_NUM), held(SDL_SCANCODE_Q, 'q', KMOD_LCTRL),
        down(SDL_SCANCODE_A, 'q', KMOD_LCTRL), down(SDL_SCANCODE_Q, 0x439, KMOD_LCTRL)},
       {},
       {HostShortcut::quit, HostShortcut::quit, HostShortcut::quit, HostShortcut::quit,
        HostShortcut::quit, HostShortcut::quit}},
      {"Ctrl+S saves, once while held, and is not queued; Alt+S is a key",
       {letter('s', KMOD_LCTRL), text("\x13"), held(SDL_SCANCODE_S, 's', KMOD_LCTRL),
        letter('s', KMOD_RCTRL | KMOD_LSHIFT), letter('s', KMOD_LALT)},
       {ext(31)},
       {HostShortcut::save, HostShortcut::save}},
      {"Ctrl at Q's place on a layout that types A there is Ctrl+A; AltGr+Q and Alt+Q no quit",
       {down(SDL_SCANCODE_Q, 'a', KMOD_LCTRL), down(SDL_SCANCODE_Q, 'q', altGr), text("@"),
        down(SDL_SCANCODE_Q, 'q', KMOD_LCTRL | KMOD_RALT), text("@"), letter('q', KMOD_LALT)},
       {ch(1), ch('@'), ch('@'), ext(16)}},
      {"Pause alone holds, with Shift, Alt, AltGr or Num Lock, once while held; no key",
       {down(SDL_SCANCODE_PAUSE, SDLK_PAUSE), held(SDL_SCANCODE_PAUSE, SDLK_PAUSE),
        down(SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_LSHIFT),
        down(SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_LALT),
        down(SDL_SCANCODE_PAUSE, SDLK_PAUSE, altGr),
        down(SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_NUM)},
       {},
       {HostShortcut::pause, HostShortcut::pause, HostShortcut::pause, HostShortcut::pause,
        HostShortcut::pause}},
      {"a key waiting for its text still counts before Pause",
       {letter('h'), down(SDL_SCANCODE_PAUSE, SDLK_PAUSE), text("h")},
       {ext(35)},
       {HostShortcut::pause}},
      {"AltGr+C is a character, not the interrupt",
       {down(SDL_SCANCODE_C, 'c', KMOD_LCTRL | KMOD_RALT), text("\xC2\xA9")},
       {ext(46)}},
  };
  return table;
}

// Every row runs through its own translator and queue, so a key left waiting in one row cannot
// leak into the next, and rows may be added or moved freely. Entries are compared as text: Alt+X
// must read "0,45" and a plain h "104". A failure carries the row's name.
TEST(SdlKeyTranslation, TableOfEventSequences) {
  expectCases(cases());
}

// The window's hold: a typing key lets go at its key-down, and its text, a poll later, is not
// a key; Alt+Enter keeps the hold, Ctrl+Q ends it with the run. Without the hold allowed (the
// laboratory) Pause does nothing and every other key goes through.
TEST(SdlKeyTranslation, PauseHoldsUntilAKeyWhoseTextGoesNowhere) {
  // One event and what must be true straight after it. The shortcut defaults to none, and the
  // Pause steps rely on that: the translator answers Pause with a shortcut of its own, as the
  // table's rows show, but the hold takes it in and reports only that it is now held.
  struct Step {
    KeyEvent event;
    bool heldAfter;
    HostShortcut shortcut = HostShortcut::none;
  };
  // Fed three times in this test: twice where the hold is allowed and once where it is not.
  const KeyEvent pause = down(SDL_SCANCODE_PAUSE, SDLK_PAUSE);
  // The steps share one translator and one hold, so their order matters. The first a is queued
  // before any hold. Pause then holds through Alt+Enter and a lone Shift, until the key-down of h
  // lets go. The text of h comes after a poll, when nothing is held any more, and must still be
  // dropped; the b that follows shows that only that one text is lost. The last two steps hold
  // again and let Ctrl+Q end it, this time with its shortcut passed on.
  const Step steps[] = {
      {letter('a'), false},
      {text("a"), false},
      {pause, true},
      {down(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT), true, HostShortcut::toggleFullScreen},
      {down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), true},
      {letter('h'), false},
      {poll(), false},
      {text("h"), false},
      {letter('b'), false},
      {text("b"), false},
      {pause, true},
      {letter('q', KMOD_LCTRL), false, HostShortcut::quit},
  };
  KeyTranslator translator;
  PauseHold hold;
  // A hold starts out not allowed, as the laboratory one below shows; without this call the Pause
  // steps would leave nothing held.
  hold.allow(true);
  KeyQueue queue;
  int i = 0;
  for (const Step& s : steps) {
    // Numbers the steps from 0 in a failure's message, so step 5 is the key-down of h and step 7
    // its late text.
    SCOPED_TRACE(i++);
    // The hold stands in front of the translator and is handed both it and the queue, so one call
    // decides whether the event is held back, answered as a shortcut or queued.
    EXPECT_EQ(s.shortcut, hold.feed(translator, s.event, queue));
    // Read after the feed, since the event itself may start or end the hold.
    EXPECT_EQ(s.heldAfter, hold.held());
  }
  // Twelve steps leave two entries: h was spent on letting go, and neither Alt+Enter, Shift, Pause
  // nor Ctrl+Q is queued. A wrong count ends the test here, before the pops below could run on a
  // queue that is too short.
  ASSERT_EQ(2u, queue.size());
  EXPECT_TRUE(queue.pop().is('a'));
  // This pop also empties the queue, which the count of one further down depends on.
  EXPECT_TRUE(queue.pop().is('b'));

  // A second hold, never allowed, fed through the same translator and queue. Only the hold is new,
  // so what differs from the steps above comes from the missing permission.
  PauseHold laboratory;
  for (const KeyEvent& e : {pause, letter('x'), text("x")}) {
    // Pause must give none here too, so its shortcut does not slip through to the host when
    // holding is not allowed.
    EXPECT_EQ(HostShortcut::none, laboratory.feed(translator, e, queue));
    EXPECT_FALSE(laboratory.held());
  }
  // The x alone: Pause leaves no entry even where it does nothing, and the key after it is not
  // swallowed as h was.
  ASSERT_EQ(1u, queue.size());
  EXPECT_TRUE(queue.pop().is('x'));
}

}  // namespace
}  // namespace pendulums
