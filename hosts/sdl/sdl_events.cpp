// The event pump: window events, the keys through the shared translator, and the left mouse
// button and fingers as the pointer, in raster pixels through the window's letterbox.
#include <SDL.h>

#include "hosts/sdl/sdl_host.h"
#include "hosts/sdl/sdl_key_event.h"
#include "hosts/sdl/sdl_start.h"
#include "hosts/shared/letterbox.h"
#include "services/stop_signals.h"

namespace pendulums {

namespace {

// A point of the window, in its own units as SDL's mouse gives them. A press on the border
// beside the picture is no press; a drag or a release there is kept at the picture's edge.
void pushPointer(SDL_Window* window, PointerQueue& queue, PointerEvent::Kind kind, double x,
                 double y) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  const RasterPoint p = rasterPointAt(letterbox(w, h), x, y);
  if (kind == PointerEvent::Kind::press && !p.onPicture) return;
  queue.push(PointerEvent::at(kind, p.x, p.y));
}

// A finger's place comes as a fraction of the window.
void pushFinger(SDL_Window* window, PointerQueue& queue, PointerEvent::Kind kind,
                const SDL_TouchFingerEvent& f) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  pushPointer(window, queue, kind, static_cast<double>(f.x) * w, static_cast<double>(f.y) * h);
}

// The window starts reading the keyboard alone, its cursor hidden; a reader of the pointer turns
// on the mouse and the fingers, and the cursor, once.
void readPointerToo() {
  if (SDL_EventState(SDL_MOUSEBUTTONDOWN, SDL_QUERY) == SDL_ENABLE) return;
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_FINGERDOWN,
                      SDL_FINGERUP, SDL_FINGERMOTION}) {
    SDL_EventState(type, SDL_ENABLE);
  }
  SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace

HostRequest SdlHost::pumpEvents(KeyQueue& keys) {
  HostRequest request = pumpOnce(keys);
  // Held: the last picture stays, with the pause's line, and none of the program's refreshes runs
  // until a key lets go, so that its time goes on from the same refresh; the pacer keeps its pace
  // meanwhile, so that nothing is caught up after.
  while (request == HostRequest::none && pause_.held() && window_ != nullptr) {
    show(*shownRaster_);
    waitUntil(pacer_.shown(SDL_GetPerformanceCounter()));
    request = pumpOnce(keys);
  }
  return request;
}

HostRequest SdlHost::pumpOnce(KeyQueue& keys) {
  if (window_ == nullptr) return HostRequest::none;
  if (pointer().wanted()) readPointerToo();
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
        switch (pause_.feed(translator_, event, keys)) {
          case HostShortcut::toggleFullScreen:
            toggleFullScreen();
            break;
          case HostShortcut::interrupt:
            if (request == HostRequest::none) request = HostRequest::interrupt;
            break;
          case HostShortcut::quit:
            request = HostRequest::quit;
            break;
          case HostShortcut::save:
            saveNow();
            break;
          case HostShortcut::pause:
          case HostShortcut::none:
            break;
        }
        break;
      }
      // A touch also arrives as the mouse, which is left for its fingers below.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          pushPointer(window_, pointer(),
                      e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::press
                                                    : PointerEvent::Kind::release,
                      e.button.x, e.button.y);
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK) != 0) {
          pushPointer(window_, pointer(), PointerEvent::Kind::drag, e.motion.x, e.motion.y);
        }
        break;
      case SDL_FINGERDOWN:
        pushFinger(window_, pointer(), PointerEvent::Kind::press, e.tfinger);
        break;
      case SDL_FINGERMOTION:
        pushFinger(window_, pointer(), PointerEvent::Kind::drag, e.tfinger);
        break;
      case SDL_FINGERUP:
        pushFinger(window_, pointer(), PointerEvent::Kind::release, e.tfinger);
        break;
      default:
        break;
    }
  }
  if (stopSignal() != 0) request = HostRequest::quit;
  return request;
}

}  // namespace pendulums
