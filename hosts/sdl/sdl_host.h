#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hosts/sdl/window_saves.h"
#include "hosts/shared/frame_pacer.h"
#include "hosts/shared/host_notice.h"
#include "hosts/shared/key_translator.h"
#include "hosts/shared/lab_map_feeder.h"
#include "hosts/shared/letterbox.h"
#include "hosts/shared/map_cell_pool.h"
#include "hosts/shared/pause_hold.h"
#include "hosts/shared/software_scaler.h"
#include "screen/host.h"
#include "screen/palette.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace pendulums {

// The desktop host: an SDL2 window, full screen by default, paced to 60 refreshes a second.
class SdlHost : public Host {
 public:
  SdlHost();
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Before open: a window of its own rather than the whole screen (Alt+Enter still switches).
  void startInWindow() { startInWindow_ = true; }
  // For the presentation: Pause holds the picture, and its first seconds tell of the host's keys
  // beside the picture. In the laboratory Pause does nothing (Space pauses there).
  void presentationShortcuts() {
    pause_.allow(true);
    hint_ = true;
  }
  // Before open: the colours the raster's numbers are shown in, the border's with them.
  void usePalette(PaletteName palette) {
    palette_ = palette;
    saves_.usePalette(palette);
  }
  // After open, before the laboratory: its map found on this many threads of the host's own (at
  // least one) rather than in its refreshes.
  void findMapOnThreads(int threads);
  // What follows the laboratory for Ctrl+S's saves, and feeds its map to the threads.
  LabObserver* labObserver() {
    return mapFeeder_ != nullptr ? static_cast<LabObserver*>(mapFeeder_.get()) : &saves_;
  }
  // Opens the window; on failure returns false and says why in `error`.
  bool open(std::string& error);

  void refresh(const Raster& raster) override;
  HostRequest pumpEvents(KeyQueue& keys) override;
  void handBack() override;

 private:
  bool openWindow(std::string& error);
  bool useWindowSurface();
  void presentSoftware(const Raster& raster);
  void readRendererLimits();
  void readKeyboardOnly();
  bool createTextures();
  void useLinearScaling(bool linear);
  void destroyTextures();
  void present(const Raster& raster);
  // Draws the picture when it changed or the window asks for it, and the notice with it.
  void show(const Raster& raster);
  HostRequest pumpOnce(KeyQueue& keys);
  // The host's own line now (the hint, the pause's), laid out for the output; whether it changed.
  bool updateNotice();
  void outputSize(int& w, int& h);
  void presentNotice();
  void presentNoticeSoftware(SDL_Surface* surface, std::uint32_t paper);
  void toggleFullScreen();
  // Ctrl+S: the picture shown (and the laboratory's run and map) saved, and a line saying so.
  void saveNow();
  void waitUntil(std::uint64_t tick);

  PaletteName palette_ = PaletteName::standard;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;   // the raster in 32-bit colour, 640 x 350
  SDL_Texture* upscaled_ = nullptr;  // its nearest-neighbour enlargement, a render target
  UpscaleSize upscaledSize_{};       // the target's size, fixed when it is made
  UpscaleSize upscaledUsed_{};       // the part of it the last refresh drew
  bool targetsSupported_ = false;
  // Scaled on the processor into the window's own pixels instead (PENDULUMS_PRESENT, or a
  // renderer that is software itself): no renderer then.
  bool software_ = false;
  bool checkRemembered_ = false;  // the card came from the cache: its renderer is asked again
  SoftwareScaler scaler_;
  SDL_Surface* surface_ = nullptr;  // the window's pixels as last drawn, to know a new one
  int surfaceWidth_ = 0, surfaceHeight_ = 0;
  ChangedRects changed_{};
  int maxTextureSide_ = 0;
  int desktopWidth_ = 0, desktopHeight_ = 0;
  int windowedWidth_ = 0, windowedHeight_ = 0;
  bool sdlStarted_ = false;
  bool startInWindow_ = false;

  KeyTranslator translator_;
  PauseHold pause_;
  FramePacer pacer_;
  // The line beside the picture: which words, laid out for which output, and the hint's refreshes
  // so far. The accelerated path keeps the text at scale 1 in a texture of its own.
  bool hint_ = false;
  int hintRefreshes_ = 0;
  const char* noticeWords_ = nullptr;
  int noticeWidth_ = 0, noticeHeight_ = 0;
  HostNotice notice_;
  SDL_Texture* noticeTexture_ = nullptr;
  bool noticeTextureStale_ = true;
  WindowSaves saves_;
  std::unique_ptr<MapCellPool> mapPool_;
  std::unique_ptr<LabMapFeeder> mapFeeder_;
  // The line a save left for the presentation's notice, and its refreshes left.
  std::string saveLine_;
  int saveLineRefreshes_ = 0;
  bool saveLineNew_ = false;
  // The last raster shown: an unchanged picture is not drawn again unless the window asks,
  // which is what keeps a key wait nearly free.
  std::unique_ptr<Raster> shownRaster_;
  bool redraw_ = true;
};

}  // namespace pendulums
