// The shared translator as the web page feeds it: KeyboardEvent's code, key and flags.
#include "hosts/browser/page_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pendulums {
namespace {

struct Flags {
  bool ctrl = false, alt = false, altGraph = false, meta = false, repeat = false, composing = false;
};

PageKeyDown keydown(std::string_view code, std::string_view key, Flags f = {}) {
  PageKeyDown e;
  e.code = code;
  e.key = key;
  e.ctrl = f.ctrl;
  e.alt = f.alt;
  e.altGraph = f.altGraph;
  e.meta = f.meta;
  e.repeat = f.repeat;
  e.composing = f.composing;
  return e;
}

// The answer as the page's tests read it: "c0,c1" for a press, "interrupt", "full screen", or
// "-" for nothing, "held" while Pause holds; a "!" after it when the page keeps the event from
// the browser.
std::string meaning(int answer) {
  std::string s = "-";
  if (answer & page_key::press) {
    s = std::to_string(answer >> 16 & 0xFF) + "," + std::to_string(answer >> 24 & 0xFF);
  } else if (answer & page_key::interrupt) {
    s = "interrupt";
  } else if (answer & page_key::fullScreen) {
    s = "full screen";
  }
  if (answer & page_key::held) s = s == "-" ? "held" : s + " held";
  if (answer & page_key::handled) s += "!";
  return s;
}

constexpr Flags ctrl{.ctrl = true};
constexpr Flags alt{.alt = true};
constexpr Flags meta{.meta = true};

TEST(PageKeys, EachKeydownAsTheDesktopReadsIt) {
  struct Case {
    const char* name;
    PageKeyDown event;
    const char* want;
  };
  const Case cases[] = {
      {"a letter", keydown("KeyH", "h"), "104,0!"},
      {"shifted", keydown("KeyH", "H"), "72,0!"},
      {"a digit", keydown("Digit1", "1"), "49,0!"},
      {"space", keydown("Space", " "), "32,0!"},
      {"Enter", keydown("Enter", "Enter"), "13,0!"},
      {"the keypad's Enter", keydown("NumpadEnter", "Enter"), "13,0!"},
      {"Escape", keydown("Escape", "Escape"), "27,0!"},
      {"Backspace", keydown("Backspace", "Backspace"), "8,0!"},
      {"Tab", keydown("Tab", "Tab"), "9,0!"},
      {"Ctrl+A", keydown("KeyA", "a", ctrl), "1,0!"},
      {"Ctrl+Z", keydown("KeyZ", "z", ctrl), "26,0!"},
      {"Ctrl+[", keydown("BracketLeft", "[", ctrl), "27,0!"},
      {"Ctrl+Enter", keydown("Enter", "Enter", ctrl), "13,0!"},
      {"Ctrl+1, no control code: the code Alt+1 has", keydown("Digit1", "1", ctrl), "0,120!"},
      {"ArrowUp", keydown("ArrowUp", "ArrowUp"), "0,72!"},
      {"PageDown", keydown("PageDown", "PageDown"), "0,81!"},
      {"F1", keydown("F1", "F1"), "0,59!"},
      {"F12", keydown("F12", "F12"), "0,134!"},
      {"Alt+Q", keydown("KeyQ", "q", alt), "0,16!"},
      {"Alt+Q of a layout that puts A there", keydown("KeyQ", "a", alt), "0,30!"},
      {"Option+Q typing a character", keydown("KeyQ", "\xC5\x93", alt), "0,16!"},
      {"Alt+1", keydown("Digit1", "1", alt), "0,120!"},
      {"Alt+comma", keydown("Comma", ",", alt), "0,51!"},
      {"a character of another layout", keydown("", "\xC3\xA9"), "130,0!"},
      {"tilde", keydown("Backquote", "~"), "126,0!"},
      {"no code page 437 byte and no code", keydown("", "\xE2\x82\xAC"), "0,255!"},
      {"Ctrl+C", keydown("KeyC", "c", ctrl), "interrupt!"},
      {"Ctrl+C of a Cyrillic layout", keydown("KeyC", "\xD1\x81", ctrl), "interrupt!"},
      {"Ctrl+C held", keydown("KeyC", "c", {.ctrl = true, .repeat = true}), "-"},
      {"Ctrl+Pause", keydown("Pause", "Pause", ctrl), "interrupt!"},
      {"Ctrl+Break named Cancel", keydown("Pause", "Cancel", ctrl), "interrupt!"},
      {"Cancel without a code", keydown("", "Cancel", ctrl), "interrupt!"},
      {"Ctrl+ScrollLock", keydown("ScrollLock", "ScrollLock", ctrl), "interrupt!"},
      {"Alt+Enter", keydown("Enter", "Enter", alt), "full screen!"},
      {"Alt+Enter held", keydown("Enter", "Enter", {.alt = true, .repeat = true}), "-"},
      {"the system's shortcut", keydown("KeyA", "a", meta), "-"},
      {"the system key with an arrow", keydown("ArrowUp", "ArrowUp", meta), "0,72!"},
      {"Clear on the keypad's 5", keydown("Numpad5", "Clear"), "0,76!"},
      {"the keypad with Num Lock", keydown("Numpad8", "8"), "56,0!"},
      {"the keypad without it", keydown("Numpad8", "ArrowUp"), "0,72!"},
      {"the keypad's Delete", keydown("NumpadDecimal", "Delete"), "0,83!"},
      {"an input method composing", keydown("KeyA", "a", {.composing = true}), "-"},
      {"Shift alone", keydown("ShiftLeft", "Shift"), "-"},
      {"Ctrl alone", keydown("ControlLeft", "Control", ctrl), "-"},
      {"AltGr alone", keydown("AltRight", "AltGraph", {.altGraph = true}), "-"},
      {"Meta alone", keydown("MetaLeft", "Meta", meta), "-"},
      {"Caps Lock", keydown("CapsLock", "CapsLock"), "-"},
      {"AltGr as Ctrl+Alt types", keydown("KeyQ", "@", {.ctrl = true, .alt = true}), "64,0!"},
      {"AltGr types", keydown("Digit2", "\xC2\xB2", {.altGraph = true}), "253,0!"},
      {"AltGr+C is no interrupt", keydown("KeyC", "\xC2\xA9", {.ctrl = true, .alt = true}),
       "0,46!"},
      {"a dead key", keydown("BracketLeft", "Dead"), "0,26!"},
      {"a virtual keyboard's Enter", keydown("", "Enter"), "13,0!"},
      {"a virtual keyboard's arrow", keydown("", "ArrowLeft"), "0,75!"},
      {"F13", keydown("F13", "F13"), "0,100!"},
      {"a key name too long to be a character", keydown("KeyA", "ab"), "0,30!"},
      // Every key passes a screen; H and K of other layouts are no speed keys, as on the desktop.
      {"Cyrillic er on H", keydown("KeyH", "\xD1\x80"), "0,35!"},
      {"Cyrillic el on K", keydown("KeyK", "\xD0\xBB"), "0,37!"},
      {"Greek alpha, which code page 437 has", keydown("KeyA", "\xCE\xB1"), "224,0!"},
      {"Greek eta on H", keydown("KeyH", "\xCE\xB7"), "0,35!"},
      {"Hebrew shin on A", keydown("KeyA", "\xD7\xA9"), "0,30!"},
      {"AltGr+E, the euro sign", keydown("KeyE", "\xE2\x82\xAC", {.altGraph = true}), "0,18!"},
      {"Menu", keydown("ContextMenu", "ContextMenu"), "0,93!"},
      {"Print Screen", keydown("PrintScreen", "PrintScreen"), "0,55!"},
      {"F24", keydown("F24", "F24"), "0,118!"},
      // Pause holds the presentation only (below); elsewhere it does nothing.
      {"Pause alone", keydown("Pause", "Pause"), "-"},
      // A tab cannot close itself: Ctrl+Q is left to the browser, and reaches no screen.
      {"Ctrl+Q", keydown("KeyQ", "q", ctrl), "-"},
      {"Ctrl+Q of a Cyrillic layout", keydown("KeyQ", "\xD0\xB9", ctrl), "-"},
      {"a key the table does not know", keydown("MediaPlayPause", "MediaPlayPause"), "0,255!"},
      {"a key nothing names", keydown("", "Unidentified"), "0,255!"},
      {"the key that starts an input method", keydown("KeyA", "Process"), "0,30!"},
      {"a virtual keyboard's Shift", keydown("", "Shift"), "-"},
      {"Scroll Lock alone", keydown("ScrollLock", "ScrollLock"), "-"},
  };
  for (const Case& c : cases) {
    PageKeys keys;
    EXPECT_EQ(c.want, meaning(keys.keyDown(c.event, true))) << c.name;
  }
}

// In the presentation Pause holds until the next key, which reaches no screen; a second Pause
// lets go too. The page keeps each of these keys from the browser.
TEST(PageKeys, PauseHoldsUntilTheNextKeyWhichGoesNoFurther) {
  struct Step {
    PageKeyDown event;
    const char* want;
  };
  const Step steps[] = {
      {keydown("Pause", "Pause"), "held!"},
      {keydown("Pause", "Pause", {.repeat = true}), "held!"},
      {keydown("Enter", "Enter", alt), "full screen held!"},
      {keydown("KeyH", "h"), "-!"},
      {keydown("KeyA", "a"), "97,0!"},
      {keydown("Pause", "Pause"), "held!"},
      {keydown("Pause", "Pause"), "-!"},
      {keydown("Pause", "Pause"), "held!"},
      {keydown("ShiftLeft", "Shift"), "-"},  // a modifier alone does not let go
      {keydown("ArrowUp", "ArrowUp"), "-!"},
      {keydown("Pause", "Pause"), "held!"},
      {keydown("KeyC", "c", ctrl), "interrupt!"},
  };
  PageKeys keys;
  keys.allowPause(true);
  for (const Step& s : steps) {
    const int answer = keys.keyDown(s.event, true);
    EXPECT_EQ(s.want, meaning(answer)) << s.event.code;
  }
  KeyQueue queue;
  EXPECT_TRUE(keys.drain(queue));
  ASSERT_EQ(1u, queue.size());
  EXPECT_TRUE(queue.pop().is('a'));
}

// The page's own hold, on a scene's first frame: the next key lets go of it as of Pause and goes
// no further; in the laboratory, where Pause holds nothing, it holds nothing either.
TEST(PageKeys, TheHostsHoldIsLetGoAsPausesIs) {
  PageKeys keys;
  keys.allowPause(true);
  keys.hold();
  EXPECT_TRUE(keys.held());
  EXPECT_EQ("-!", meaning(keys.keyDown(keydown("Space", " "), true)));
  EXPECT_FALSE(keys.held());
  KeyQueue queue;
  keys.drain(queue);
  EXPECT_TRUE(queue.empty());

  PageKeys lab;
  lab.hold();
  EXPECT_FALSE(lab.held());
}

TEST(PageKeys, AfterTheEndOnlyAltEnterIsThePages) {
  PageKeys keys;
  EXPECT_EQ("104,0", meaning(keys.keyDown(keydown("KeyH", "h"), false)));
  EXPECT_EQ("interrupt", meaning(keys.keyDown(keydown("KeyC", "c", ctrl), false)));
  EXPECT_EQ("full screen!", meaning(keys.keyDown(keydown("Enter", "Enter", alt), false)));
  KeyQueue queue;
  EXPECT_FALSE(keys.drain(queue));
  EXPECT_TRUE(queue.empty());
}

TEST(PageKeys, TheInboxKeepsItsCapacityInOrderAndDropsTheRest) {
  PageKeys keys;
  const char* letters = "abcdefghijklmnopqrstuvwxyzabcdefghijklmn";  // 40
  int dropped = 0;
  for (int i = 0; i < 40; ++i) {
    const char key[2] = {letters[i], 0};
    const int answer = keys.keyDown(keydown("", key), true);
    EXPECT_NE(0, answer & page_key::handled);
    if (answer & page_key::dropped) ++dropped;
  }
  EXPECT_EQ(40 - static_cast<int>(PageKeys::capacity), dropped);
  keys.keyDown(keydown("KeyC", "c", ctrl), true);
  KeyQueue queue;
  EXPECT_TRUE(keys.drain(queue));
  ASSERT_EQ(PageKeys::capacity, queue.size());
  for (std::uint32_t i = 0; i < PageKeys::capacity; ++i) EXPECT_TRUE(queue.pop().is(letters[i]));
  // Emptied: the next drain has nothing, and the interrupt was asked for once.
  EXPECT_FALSE(keys.drain(queue));
  EXPECT_TRUE(queue.empty());
  keys.keyDown(keydown("KeyX", "x"), true);
  keys.drain(queue);
  EXPECT_TRUE(queue.pop().is('x'));
}

}  // namespace
}  // namespace pendulums
