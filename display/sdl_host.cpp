/*
 * Starts SDL's video subsystem; when that fails, open returns false and passes SDL's own message
 * back in error.
 */
#include "display/sdl_host.h"

#include <SDL.h>

namespace pendulums {

SdlHost::~SdlHost() { handBack(); }

bool SdlHost::open(std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

void SdlHost::refresh(const Raster&) {}

HostRequest SdlHost::pumpEvents(KeyQueue&) { return HostRequest::none; }

void SdlHost::handBack() {}

}  // namespace pendulums
