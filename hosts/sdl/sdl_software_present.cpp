// The raster on the window without the renderer: where OpenGL is itself software, its textures
// cost a core or two to move pixels that did not change, so the picture is scaled here into the
// window's own pixels, only where the raster changed, and only those rectangles are sent.
#include <SDL.h>

#include <algorithm>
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
  std::array<SDL_Rect, changeBands + 1> sent{};  // and the host's line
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
  // Drawn again over whatever changed beneath it.
  if (noticeWords_ != nullptr && !notice_.empty() && (whole || count > 0)) {
    presentNoticeSoftware(surface, SDL_MapRGB(surface->format, 0, 0, 0));
    const PixelRect b = notice_.box();
    if (!whole) sent[static_cast<std::size_t>(count++)] = {b.x, b.y, b.w, b.h};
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

// Into the locked surface: the box in black, the text in white at the notice's scale.
void SdlHost::presentNoticeSoftware(SDL_Surface* surface, std::uint32_t paper) {
  const PixelRect box = notice_.box();
  const int pitch = surface->pitch / 4;
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  for (int y = box.y; y < box.y + box.h; ++y) {
    std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    std::fill(row + box.x, row + box.x + box.w, paper);
  }
  const std::uint32_t ink = SDL_MapRGB(surface->format, 255, 255, 255);
  notice_.draw(notice_.scale(),
               pixels + static_cast<std::ptrdiff_t>(notice_.textY()) * pitch + notice_.textX(),
               pitch, ink, paper);
}

}  // namespace pendulums
