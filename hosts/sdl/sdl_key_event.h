#pragma once

#include <SDL.h>

#include "hosts/shared/key_translator.h"

namespace pendulums {

// SDL's key-down in the translator's terms: its scancode is the key's HID usage, a keycode that
// is a character is the layout's character, and its modifier flags become the translator's own.
KeyEvent keyEventFromSdl(const SDL_KeyboardEvent& key);

}  // namespace pendulums
