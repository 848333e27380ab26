#include "hosts/sdl/sdl_start.h"

#include <SDL.h>

namespace pendulums {

namespace {

// SDL falls back to drivers that show nothing when no display answers; running there would
// look like success to whoever started the program.
bool showsNothing(const char* driver) {
  for (const char* name : {"offscreen", "dummy", "evdev"}) {
    if (SDL_strcasecmp(driver, name) == 0) return true;
  }
  return false;
}

}  // namespace

bool startVideo(std::string& error) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked != nullptr && *asked != 0) {
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    error = SDL_GetError();
    return false;
  }
  error.clear();
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (driver == nullptr || showsNothing(driver)) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    if (!error.empty()) error += "; ";
    error += driver;
    error += ": ";
    error += SDL_GetError();
  }
  if (error.empty()) error = "SDL has no video driver for a display";
  return false;
}

}  // namespace pendulums
