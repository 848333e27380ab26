#include "hosts/sdl/sdl_key_event.h"

namespace pendulums {

KeyEvent keyEventFromSdl(const SDL_KeyboardEvent& key) {
  const SDL_Keysym& k = key.keysym;
  // SDL numbers the AltGr key of some X11 layouts past the HID usages; it is the right Alt key.
  const int usage = k.scancode == SDL_SCANCODE_MODE ? SDL_SCANCODE_RALT : k.scancode;
  // Keycodes of keys without a character carry the scancode mask; the others are the character.
  const std::uint32_t character =
      (k.sym & SDLK_SCANCODE_MASK) != 0 || k.sym < 0 ? 0 : static_cast<std::uint32_t>(k.sym);
  KeyModifiers m;
  m.ctrl = (k.mod & KMOD_CTRL) != 0;
  m.alt = (k.mod & KMOD_ALT) != 0;
  m.altGr = (k.mod & KMOD_MODE) != 0;
  m.numLock = (k.mod & KMOD_NUM) != 0;
  // The window's system-key combinations have always been ordinary keys: the desktop takes the
  // ones it wants before SDL sees them. So meta stays off.
  m.repeat = key.repeat != 0;
  return KeyEvent::down(usage, character, m);
}

}  // namespace pendulums
