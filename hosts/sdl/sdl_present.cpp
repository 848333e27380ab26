// The raster on the window: expanded into a streaming texture, enlarged by whole multiples
// into a render target, then scaled linearly into the 4:3 letterbox.
#include <SDL.h>

#include <algorithm>

#include "hosts/sdl/sdl_host.h"
#include "hosts/shared/software_scaler.h"
#include "screen/palette_expansion.h"

namespace pendulums {

namespace {

// The host's line: white on black, as ARGB.
constexpr std::uint32_t noticeInk = 0xFFFFFFFF;
constexpr std::uint32_t noticePaper = 0xFF000000;

// The largest letterbox any display gives: the render target is made for that once, so that its
// memory follows the screens rather than the window, which may be made far larger than any.
PixelRect largestDisplayArea(int fallbackWidth, int fallbackHeight) {
  PixelRect largest = letterbox(fallbackWidth, fallbackHeight);
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    const PixelRect area = letterbox(bounds.w, bounds.h);
    if (static_cast<long long>(area.w) * area.h > static_cast<long long>(largest.w) * largest.h) {
      largest = area;
    }
  }
  return largest;
}

// Around the raster the window shows colour 0 of the palette, as the raster's own border.
void setBorderColour(SDL_Renderer* renderer, PaletteName palette) {
  const std::uint32_t rgb = paletteRgbFor(palette)[black];
  SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                         static_cast<Uint8>(rgb), 255);
}

}  // namespace

bool SdlHost::createTextures() {
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               Raster::width, Raster::height);
  if (texture_ == nullptr) return false;
  if (targetsSupported_) {
    // One target for the whole run: SDL's OpenGL renderer keeps a framebuffer for each size of
    // target it has drawn to, and with it the last texture of that size, so a target remade at
    // each new size would keep every size's memory.
    upscaledSize_ = upscaleFor(largestDisplayArea(desktopWidth_, desktopHeight_),
                               std::min(maxTextureSide_, upscaleSideLimit));
    upscaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  upscaledSize_.w, upscaledSize_.h);
    if (upscaled_ != nullptr) SDL_SetTextureScaleMode(upscaled_, SDL_ScaleModeLinear);
    upscaledUsed_ = {};
  }
  useLinearScaling(!targetsSupported_ || upscaled_ == nullptr);
  // Without it the picture still shows; only the host's line does not.
  noticeTexture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                        HostNotice::maxTextWidth, HostNotice::maxTextHeight);
  if (noticeTexture_ != nullptr) SDL_SetTextureScaleMode(noticeTexture_, SDL_ScaleModeNearest);
  noticeTextureStale_ = true;
  return true;
}

void SdlHost::useLinearScaling(bool linear) {
  if (linear) {
    // Without render targets the raster goes straight to the window, linearly: softer, and
    // rows of slightly uneven height, but the right picture.
    targetsSupported_ = false;
    if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
    upscaled_ = nullptr;
  }
  SDL_SetTextureScaleMode(texture_, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void SdlHost::destroyTextures() {
  if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (noticeTexture_ != nullptr) SDL_DestroyTexture(noticeTexture_);
  upscaled_ = texture_ = noticeTexture_ = nullptr;
  upscaledSize_ = upscaledUsed_ = {};
}

void SdlHost::present(const Raster& raster) {
  if (software_) {
    presentSoftware(raster);
    return;
  }
  if (texture_ == nullptr && !createTextures()) return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  expandRaster(raster, static_cast<std::uint32_t*>(pixels), pitch / 4, palette_);
  SDL_UnlockTexture(texture_);

  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const PixelRect area = letterbox(ow, oh);

  SDL_Texture* source = texture_;
  SDL_Rect part{0, 0, Raster::width, Raster::height};
  if (upscaled_ != nullptr && area.w > 0 && area.h > 0) {
    // The part of the target this window needs: the whole target once the window is larger.
    const UpscaleSize want = upscaleFor(area, maxTextureSide_);
    const UpscaleSize size{std::min(want.w, upscaledSize_.w), std::min(want.h, upscaledSize_.h)};
    part = SDL_Rect{0, 0, size.w, size.h};
    if (SDL_SetRenderTarget(renderer_, upscaled_) == 0) {
      // What a larger part left beside this one is cleared once, so that the linear step cannot
      // blend it in at the edge.
      if (size.w != upscaledUsed_.w || size.h != upscaledUsed_.h) {
        setBorderColour(renderer_, palette_);
        SDL_RenderClear(renderer_);
        upscaledUsed_ = size;
      }
      SDL_RenderCopy(renderer_, texture_, nullptr, &part);
      SDL_SetRenderTarget(renderer_, nullptr);
      source = upscaled_;
    } else {
      useLinearScaling(true);
      part = SDL_Rect{0, 0, Raster::width, Raster::height};
    }
  }
  setBorderColour(renderer_, palette_);
  SDL_RenderClear(renderer_);
  if (area.w > 0 && area.h > 0) {
    const SDL_Rect dst{area.x, area.y, area.w, area.h};
    SDL_RenderCopy(renderer_, source, &part, &dst);
  }
  presentNotice();
  SDL_RenderPresent(renderer_);
}

// The host's line on its black, its text enlarged from scale 1 by whole pixels.
void SdlHost::presentNotice() {
  if (noticeWords_ == nullptr || notice_.empty() || noticeTexture_ == nullptr) return;
  if (noticeTextureStale_) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(noticeTexture_, nullptr, &pixels, &pitch) != 0) return;
    notice_.draw(1, static_cast<std::uint32_t*>(pixels), pitch / 4, noticeInk, noticePaper);
    SDL_UnlockTexture(noticeTexture_);
    noticeTextureStale_ = false;
  }
  const PixelRect b = notice_.box();
  const SDL_Rect box{b.x, b.y, b.w, b.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_, &box);
  const int s = notice_.scale();
  const SDL_Rect text{0, 0, notice_.textWidth(), notice_.textHeight()};
  const SDL_Rect at{notice_.textX(), notice_.textY(), text.w * s, text.h * s};
  SDL_RenderCopy(renderer_, noticeTexture_, &text, &at);
}

}  // namespace pendulums
