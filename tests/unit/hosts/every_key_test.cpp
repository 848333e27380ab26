// Every key passes a screen: layouts without Latin letters, characters code page 437 lacks, keys
// the BIOS never queued or the table does not know, dead keys and keys whose text never comes,
// each as exactly one entry.
#include <gtest/gtest.h>

#include <vector>

#include "hosts/shared/key_table.h"
#include "tests/unit/hosts/sdl_key_cases.h"

namespace pendulums {
namespace {

using namespace sdl_keys;

constexpr int scanA = 30, scanH = 35, scanK = 37, scanQuote = 40;

TEST(EveryKey, GivesItsCharacterOrItsCode) {
  expectCases({
      // H and K type other letters here; like Shift+H they are "any other key", not speed keys.
      {"Cyrillic letters",
       {at('h', 0x440), text("\xD1\x80"), at('k', 0x43B), text("\xD0\xBB"), at('a', 0x444),
        text("\xD1\x84")},
       {ext(scanH), ext(scanK), ext(scanA)}},
      {"Greek letters, where code page 437 has some",
       {at('h', 0x3B7), text("\xCE\xB7"), at('k', 0x3BA), text("\xCE\xBA"), at('a', 0x3B1),
        text("\xCE\xB1"), at('m', 0x3BC), text("\xCE\xBC"), at('e', 0x3B5), text("\xCE\xB5")},
       {ext(scanH), ext(scanK), ch(0xE0), ext(50), ch(0xEE)}},
      {"Hebrew letters",
       {at('a', 0x5E9), text("\xD7\xA9"), at('h', 0x5D9), text("\xD7\x99"), at('k', 0x5DC),
        text("\xD7\x9C")},
       {ext(scanA), ext(scanH), ext(scanK)}},
      {"AltGr+E, the euro sign", {at('e', 'e', altGr), text("\xE2\x82\xAC")}, {ext(18)}},
      {"Menu and Print Screen",
       {down(SDL_SCANCODE_APPLICATION, SDLK_APPLICATION),
        down(SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN)},
       {ext(0x5D), ext(0x37)}},
      {"F13 to F24",
       {down(SDL_SCANCODE_F13, SDLK_F13), down(SDL_SCANCODE_F14, SDLK_F14),
        down(SDL_SCANCODE_F15, SDLK_F15), down(SDL_SCANCODE_F16, SDLK_F16),
        down(SDL_SCANCODE_F17, SDLK_F17), down(SDL_SCANCODE_F18, SDLK_F18),
        down(SDL_SCANCODE_F19, SDLK_F19), down(SDL_SCANCODE_F20, SDLK_F20),
        down(SDL_SCANCODE_F21, SDLK_F21), down(SDL_SCANCODE_F22, SDLK_F22),
        down(SDL_SCANCODE_F23, SDLK_F23), down(SDL_SCANCODE_F24, SDLK_F24)},
       {ext(0x64), ext(0x65), ext(0x66), ext(0x67), ext(0x68), ext(0x69), ext(0x6A), ext(0x6B),
        ext(0x6C), ext(0x6D), ext(0x6E), ext(0x76)}},
      {"keys the table does not know, alone and with Ctrl or Alt",
       {down(SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY),
        down(SDL_SCANCODE_LANG1, SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_LANG1)),
        down(SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY, KMOD_LCTRL),
        down(SDL_SCANCODE_AUDIOPLAY, SDLK_AUDIOPLAY, KMOD_LALT)},
       {ext(noScanCode), ext(noScanCode), ext(noScanCode), ext(noScanCode)}},
      {"Pause alone is the host's hold, no key",
       {down(SDL_SCANCODE_PAUSE, SDLK_PAUSE)},
       {},
       {HostShortcut::pause}},
      {"Ctrl with a key that has no control code",
       {down(SDL_SCANCODE_1, '1', KMOD_LCTRL), text("1"),
        down(SDL_SCANCODE_SLASH, '/', KMOD_RCTRL)},
       {ext(120), ext(53)}},
      // As xdotool's keys of a layout's own characters can arrive, and an input method's text.
      {"a text that no key-down waits for counts once, if it holds a character",
       {text("h"), text("\xD1\x80"), letter('a'), text("a"), text("b"), text("\x1B"), text("\xC3")},
       {ch('h'), ext(noScanCode), ch('a'), ch('b')}},
      {"so does one after a key that has no text of its own",
       {down(SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN), text("\xD7\x99"),
        down(SDL_SCANCODE_RETURN, SDLK_RETURN), text("\r"), text("x")},
       {ext(0x37), ext(noScanCode), ch(13), ch('x')}},
      {"but not the late text of Alt+X",
       {letter('x', KMOD_LALT), text("x"), text("y")},
       {ext(45), ch('y')}},
  });
}

TEST(EveryKey, DeadKeysAndMissingTextGiveOneEntryEach) {
  const KeyEvent dead = down(SDL_SCANCODE_APOSTROPHE, deadKey);
  expectCases({
      // The dead key counts at once; the composed character is the letter's.
      {"a dead key, then the letter it composes with",
       {dead, letter('e'), text("\xC3\xA9")},
       {ext(scanQuote), ch(0x82)}},
      {"a dead key twice: its accent is its own late text",
       {dead, dead, text("\xC2\xB4")},
       {ext(scanQuote), ext(scanQuote)}},
      {"a dead key, then a space typing an accent code page 437 lacks",
       {dead, down(SDL_SCANCODE_SPACE, ' '), text("\xC2\xB4")},
       {ext(scanQuote), ext(57)}},
      {"a dead key, then Enter",
       {dead, down(SDL_SCANCODE_RETURN, SDLK_RETURN)},
       {ext(scanQuote), ch(13)}},
      {"a key whose text never comes counts at the next key-down",
       {letter('h'), down(SDL_SCANCODE_RETURN, SDLK_RETURN), at('h', 0x440), letter('a'),
        text("a")},
       {ext(scanH), ch(13), ext(scanH), ch('a')}},
      {"a modifier between a key and its text does not end the wait",
       {letter('h'), down(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT), text("H")},
       {ch('H')}},
  });
}

// Whatever the key, its character, the text it types and the modifiers held: one entry, or none
// for a modifier or a lock alone and for a host shortcut.
TEST(EveryKey, EveryKeyDownGivesExactlyOneEntry) {
  const Uint16 modifierSets[] = {KMOD_NONE, KMOD_LSHIFT, KMOD_LCTRL, KMOD_LALT, altGr, KMOD_NUM};
  const SDL_Keycode keycodes[] = {0, 'x', 'c', 0x440, SDLK_F1, deadKey};
  const char* texts[] = {nullptr, "x", "\xD1\x80", "\xE2\x82\xAC"};
  for (int usage = 0; usage < 300; ++usage) {
    const auto scancode = static_cast<SDL_Scancode>(usage);
    const KeyRow* row = keyRowForUsage(down(scancode, 0).usage);  // SDL's Mode key is AltGr
    const KeyKind kind = row == nullptr ? KeyKind::character : row->kind;
    const bool silentAlone = kind == KeyKind::modifier || kind == KeyKind::breakLock;
    for (const Uint16 mod : modifierSets) {
      for (const SDL_Keycode kc : keycodes) {
        for (const char* typed : texts) {
          SCOPED_TRACE(testing::Message() << "usage " << usage << " mod " << mod << " keycode "
                                          << kc << " text " << (typed ? typed : "none"));
          KeyTranslator translator;
          KeyQueue queue;
          const HostShortcut shortcut = translator.feed(down(scancode, kc, mod), queue);
          // Only a key that types has a text; after any other a text would be a key of its own.
          const bool types =
              kind == KeyKind::character || (kind == KeyKind::keypad && mod == KMOD_NUM);
          if (typed != nullptr && types) translator.feed(text(typed), queue);
          // A later key settles a key-down still waiting for its text.
          translator.feed(down(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), queue);
          const bool none = shortcut != HostShortcut::none || silentAlone;
          ASSERT_EQ(none ? 1u : 2u, queue.size());
          if (!none) queue.pop();
          EXPECT_TRUE(queue.pop().is(27));
        }
      }
    }
  }
}

}  // namespace
}  // namespace pendulums
