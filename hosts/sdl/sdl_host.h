#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hosts/sdl/sdl_keys.h"
#include "screen/host.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace pendulums {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The largest 4:3 area that fits the output, centred; the rest is the black border.
PixelRect letterbox(int outputWidth, int outputHeight);

// The size of the nearest-neighbour copy of the raster: whole multiples of 640 and 350, each the
// least that covers the area, so that the final linear step only ever shrinks. Each multiple is
// capped so that the copy fits `maxSide` (and is never below 1).
struct UpscaleSize {
  int w = 0, h = 0;
};
UpscaleSize upscaleFor(const PixelRect& area, int maxSide);

// Refresh n is due at start + n / rate on a tick clock, so no error accumulates; after a stall
// of more than a frame the count restarts from the refresh that ends it rather than rushing.
class FramePacer {
 public:
  FramePacer(std::uint64_t ticksPerSecond, int rate)
      : ticksPerSecond_(ticksPerSecond), rate_(rate) {}
  // Called when a refresh has been shown at `now`; returns the tick at which the next is due.
  std::uint64_t shown(std::uint64_t now);
  std::uint64_t restarts() const { return restarts_; }

 private:
  std::uint64_t due(std::uint64_t n) const { return start_ + n * ticksPerSecond_ / rate_; }

  std::uint64_t ticksPerSecond_;
  std::uint64_t rate_;
  std::uint64_t start_ = 0;
  std::uint64_t count_ = 0;  // refreshes since start_, the one at start_ being number 0
  bool started_ = false;
  std::uint64_t restarts_ = 0;
};

// The desktop host: an SDL2 window, full screen by default, paced to 60 refreshes a second.
class SdlHost : public Host {
 public:
  static constexpr int refreshRate = 60;

  SdlHost();
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Opens the window; on failure returns false and says why in `error`.
  bool open(std::string& error);

  void refresh(const Raster& raster) override;
  HostRequest pumpEvents(KeyQueue& keys) override;
  void handBack() override;

 private:
  bool createTextures();
  void destroyTextures();
  void present(const Raster& raster);
  void toggleFullScreen();
  void waitUntil(std::uint64_t tick);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;   // the raster in 32-bit colour, 640 x 350
  SDL_Texture* upscaled_ = nullptr;  // its nearest-neighbour enlargement, a render target
  UpscaleSize upscaledSize_{};
  bool targetsSupported_ = false;
  int maxTextureSide_ = 0;
  int desktopWidth_ = 0, desktopHeight_ = 0;
  int windowedWidth_ = 0, windowedHeight_ = 0;
  bool sdlStarted_ = false;

  KeyTranslator translator_;
  FramePacer pacer_;
  // The last raster shown: an unchanged picture is not drawn again unless the window asks,
  // which is what keeps a key wait nearly free.
  std::unique_ptr<Raster> shownRaster_;
  bool redraw_ = true;
};

}  // namespace pendulums
