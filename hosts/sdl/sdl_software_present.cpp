// The raster on the window without the renderer: where OpenGL is itself software, its textures
// cost a core or two to move pixels that did not change, so the picture is scaled here into the
// window's own pixels, only where the raster changed, and only those rectangles are sent.
#include <SDL.h>

#include <array>
#include <cstdint>

#include "hosts/sdl/sdl_host.h"
#include "screen/palette.h"

namespace pendulums {

bool SdlHost::useWindowSurface() {
  // Otherwise SDL makes the window's pixels a texture of an OpenGL renderer of its own.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return false;
  std::array<std::uint32_t, 16> palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const std::uint32_t rgb = paletteRgbFor(palette_)[i];
    palette[i] = SDL_MapRGB(surface->format, static_cast<Uint8>(rgb >> 16),
                            static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
  }
  scaler_.setPalette(palette);
  surface_ = nullptr;
  return true;
}

void SdlHost::presentSoftware(const Raster& raster) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  const PixelRect area = letterbox(surface->w, surface->h);
  // A new surface (the window changed size) or one the window lost starts from the border.
  bool whole =
      redraw_ || surface != surface_ || surface->w != surfaceWidth_ || surface->h != surfaceHeight_;
  if (area.w != scaler_.areaWidth() || area.h != scaler_.areaHeight()) {
    scaler_.setArea(area.w, area.h, upscaleSideLimit);
    whole = true;
  }
  if (whole) {
    const std::uint32_t border = paletteRgbFor(palette_)[black];
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGB(surface->format, static_cast<Uint8>(border >> 16),
                            static_cast<Uint8>(border >> 8), static_cast<Uint8>(border)));
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  const int pitch = surface->pitch / 4;
  std::uint32_t* origin = static_cast<std::uint32_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(area.y) * pitch + area.x;
  std::array<SDL_Rect, changeBands> sent{};
  int count = 0;
  if (whole) {
    if (area.w > 0 && area.h > 0) scaler_.scaleAll(raster, origin, pitch);
  } else {
    const int changed = changedRects(raster, *shownRaster_, changed_);
    for (int i = 0; i < changed; ++i) {
      const Rect r = scaler_.scale(raster, changed_[static_cast<std::size_t>(i)], origin, pitch);
      if (r.w > 0 && r.h > 0)
        sent[static_cast<std::size_t>(count++)] = {area.x + r.x, area.y + r.y, r.w, r.h};
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else if (count > 0) {
    SDL_UpdateWindowSurfaceRects(window_, sent.data(), count);
  }
  surface_ = surface;
  surfaceWidth_ = surface->w;
  surfaceHeight_ = surface->h;
}

}  // namespace pendulums
