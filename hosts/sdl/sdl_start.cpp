#include "hosts/sdl/sdl_start.h"

#include <SDL.h>
#include <unistd.h>

// Xlib's display, whose header the program does not otherwise need: SDL loads Xlib itself.
struct _XDisplay;

namespace pendulums {

namespace {

// Xlib's own answer to a server that went away is two lines of its internals; this is one line of
// ours. Xlib exits when the handler returns, so it does not.
int onLostDisplay(_XDisplay*) {
  static const char lostDisplayLine[] = "pendulums: the connection to the X display was lost\n";
  if (::write(STDERR_FILENO, lostDisplayLine, sizeof lostDisplayLine - 1) < 0) {
    // Nowhere left to say it.
  }
  _exit(1);
}

// SDL opened Xlib when it started the x11 driver, so loading it again finds that same library.
void reportLostDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || SDL_strcasecmp(driver, "x11") != 0) return;
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (xlib == nullptr) return;
  using IoErrorHandler = int (*)(_XDisplay*);
  using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
  auto set = reinterpret_cast<SetIoErrorHandler>(SDL_LoadFunction(xlib, "XSetIOErrorHandler"));
  if (set != nullptr) set(onLostDisplay);
  // The library stays loaded as long as the process: the handler must outlive SDL's own use.
}

// SDL falls back to drivers that show nothing when no display answers; running there would
// look like success to whoever started the program.
bool showsNothing(const char* driver) {
  for (const char* name : {"offscreen", "dummy", "evdev"}) {
    if (SDL_strcasecmp(driver, name) == 0) return true;
  }
  return false;
}

// A driver is tried only where its display is named, so that one with nothing to reach cannot
// print complaints of its own before ours. Others run only when the user names them.
bool displayNamedFor(const char* driver) {
  auto named = [](const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != 0;
  };
  if (SDL_strcasecmp(driver, "x11") == 0) return named("DISPLAY");
  if (SDL_strcasecmp(driver, "wayland") == 0) return named("WAYLAND_DISPLAY");
  return false;
}

bool startFirstVideoDriver(std::string& error) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked != nullptr && *asked != 0) {
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    error = SDL_GetError();
    return false;
  }
  error.clear();
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (driver == nullptr || showsNothing(driver) || !displayNamedFor(driver)) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    if (!error.empty()) error += "; ";
    error += driver;
    error += ": ";
    error += SDL_GetError();
  }
  if (error.empty()) {
    error =
        "no display is named: set DISPLAY or WAYLAND_DISPLAY, or a video driver in "
        "SDL_VIDEODRIVER";
  }
  return false;
}

}  // namespace

bool startVideo(std::string& error) {
  if (!startFirstVideoDriver(error)) return false;
  reportLostDisplay();
  return true;
}

}  // namespace pendulums
