// SDL's key events in short, and a table runner, for the tests of the shared translator as the
// desktop window feeds it.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/sdl/sdl_key_event.h"
#include "hosts/shared/key_table.h"
#include "hosts/shared/key_translator.h"

namespace pendulums::sdl_keys {

inline KeyEvent sdlDown(SDL_Scancode sc, SDL_Keycode kc, Uint16 mod, bool repeat) {
  SDL_KeyboardEvent e{};
  e.type = SDL_KEYDOWN;
  e.state = SDL_PRESSED;
  e.repeat = repeat ? 1 : 0;
  e.keysym.scancode = sc;
  e.keysym.sym = kc;
  e.keysym.mod = mod;
  return keyEventFromSdl(e);
}
inline KeyEvent down(SDL_Scancode sc, SDL_Keycode kc, Uint16 mod = KMOD_NONE) {
  return sdlDown(sc, kc, mod, false);
}
inline KeyEvent held(SDL_Scancode sc, SDL_Keycode kc, Uint16 mod = KMOD_NONE) {
  return sdlDown(sc, kc, mod, true);
}
// A letter key as a US layout has it.
inline KeyEvent letter(char c, Uint16 mod = KMOD_NONE) {
  return down(static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'a')), c, mod);
}
// The key at a letter's place typing a character of another layout (its keycode).
inline KeyEvent at(char place, SDL_Keycode kc, Uint16 mod = KMOD_NONE) {
  return down(static_cast<SDL_Scancode>(SDL_SCANCODE_A + (place - 'a')), kc, mod);
}
inline KeyEvent text(const char* utf8) {
  return KeyEvent::typed(utf8);
}
// A poll boundary: the translator keeps its state across it, as the host does.
inline KeyEvent poll() {
  return KeyEvent::typed({});
}

// The keycode SDL gives a dead key on X11: no character.
constexpr SDL_Keycode deadKey = SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_UNKNOWN);
constexpr Uint16 altGr = KMOD_MODE;

inline KeyPress ch(int c) {
  return KeyPress::character(static_cast<char>(c));
}
inline KeyPress ext(int code) {
  return KeyPress::extended(static_cast<std::uint8_t>(code));
}

struct Case {
  const char* name;
  std::vector<KeyEvent> events;
  std::vector<KeyPress> expected;
  std::vector<HostShortcut> shortcuts = {};
};

inline std::string show(const KeyPress& k) {
  if (k.length == 1) return std::to_string(static_cast<unsigned char>(k.chars[0]));
  if (k.length == 2) return "0," + std::to_string(static_cast<unsigned char>(k.chars[1]));
  return "-";
}

// Each case through a fresh translator: the entries queued and the shortcuts answered.
inline void expectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyTranslator translator;
    KeyQueue queue;
    std::vector<HostShortcut> shortcuts;
    for (const KeyEvent& e : c.events) {
      const HostShortcut s = translator.feed(e, queue);
      if (s != HostShortcut::none) shortcuts.push_back(s);
    }
    std::string want, have;
    for (const KeyPress& k : c.expected) want += show(k) + " ";
    while (!queue.empty()) have += show(queue.pop()) + " ";
    EXPECT_EQ(want, have);
    EXPECT_EQ(c.shortcuts, shortcuts);
  }
}

}  // namespace pendulums::sdl_keys
