// The event pump: window events, and the keys through the shared translator.
#include <SDL.h>

#include "hosts/sdl/sdl_host.h"
#include "hosts/sdl/sdl_key_event.h"
#include "hosts/sdl/sdl_start.h"
#include "hosts/signals/stop_signals.h"

namespace pendulums {

HostRequest SdlHost::pumpEvents(KeyQueue& keys) {
  if (window_ == nullptr) return HostRequest::none;
  HostRequest request = HostRequest::none;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        request = HostRequest::quit;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) request = HostRequest::quit;
        redraw_ = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
        redraw_ = true;
        break;
      case SDL_RENDER_DEVICE_RESET:
        destroyTextures();
        redraw_ = true;
        break;
      case SDL_KEYDOWN:
      case SDL_TEXTINPUT: {
        const KeyEvent event =
            e.type == SDL_TEXTINPUT ? KeyEvent::typed(e.text.text) : keyEventFromSdl(e.key);
        switch (translator_.feed(event, keys)) {
          case HostShortcut::toggleFullScreen:
            toggleFullScreen();
            break;
          case HostShortcut::interrupt:
            if (request == HostRequest::none) request = HostRequest::interrupt;
            break;
          case HostShortcut::none:
            break;
        }
        break;
      }
      default:
        break;
    }
  }
  if (stopSignal() != 0) request = HostRequest::quit;
  return request;
}

}  // namespace pendulums
