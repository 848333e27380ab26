// The raster on the window: expanded into a streaming texture, enlarged by whole multiples
// into a render target, then scaled linearly into the 4:3 letterbox.
#include <SDL.h>

#include "hosts/sdl/sdl_host.h"
#include "screen/palette_expansion.h"

namespace pendulums {

bool SdlHost::createTextures() {
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               Raster::width, Raster::height);
  if (texture_ == nullptr) return false;
  SDL_SetTextureScaleMode(texture_, targetsSupported_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return true;
}

void SdlHost::destroyTextures() {
  if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  upscaled_ = texture_ = nullptr;
  upscaledSize_ = {};
}

void SdlHost::present(const Raster& raster) {
  if (texture_ == nullptr && !createTextures()) return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  expandRaster(raster, static_cast<std::uint32_t*>(pixels), pitch / 4);
  SDL_UnlockTexture(texture_);

  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const PixelRect area = letterbox(ow, oh);

  SDL_Texture* source = texture_;
  if (targetsSupported_ && area.w > 0 && area.h > 0) {
    const UpscaleSize size = upscaleFor(area, maxTextureSide_);
    if (upscaled_ == nullptr || size.w != upscaledSize_.w || size.h != upscaledSize_.h) {
      if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
      upscaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    size.w, size.h);
      upscaledSize_ = size;
      if (upscaled_ != nullptr) SDL_SetTextureScaleMode(upscaled_, SDL_ScaleModeLinear);
    }
    if (upscaled_ != nullptr && SDL_SetRenderTarget(renderer_, upscaled_) == 0) {
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
      SDL_SetRenderTarget(renderer_, nullptr);
      source = upscaled_;
    } else {
      // Without render targets the raster goes straight to the window, linearly: softer, and
      // rows of slightly uneven height, but the right picture.
      targetsSupported_ = false;
      if (upscaled_ != nullptr) SDL_DestroyTexture(upscaled_);
      upscaled_ = nullptr;
      SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (area.w > 0 && area.h > 0) {
    const SDL_Rect dst{area.x, area.y, area.w, area.h};
    SDL_RenderCopy(renderer_, source, nullptr, &dst);
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace pendulums
