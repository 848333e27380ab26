#include "hosts/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "hosts/sdl/present_path.h"
#include "hosts/sdl/sdl_probe.h"
#include "hosts/sdl/sdl_start.h"
#include "laboratory/lab_view.h"
#include "services/stop_signals.h"
#include "words/catalogue.h"

namespace pendulums {

namespace {

constexpr int windowedWidth = 960;
constexpr int windowedHeight = 720;
// How long a save's line stands beside the presentation's picture.
constexpr int saveLineSeconds = 4;

}  // namespace

SdlHost::SdlHost() : pacer_(1, refreshRate) {}

SdlHost::~SdlHost() {
  handBack();
}

void SdlHost::findMapOnThreads(int threads) {
  mapPool_ = std::make_unique<MapCellPool>(threads);
  mapFeeder_ = std::make_unique<LabMapFeeder>(*mapPool_, &saves_);
}

bool SdlHost::open(std::string& error) {
  // Until the loop runs, a stop signal ends the process at once: opening the display may wait on
  // an X server for good. From then on the loop ends the run and hands the display back.
  catchWindowStopSignals();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Switching to another window leaves the picture where it is rather than minimising it.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Where OpenGL is software, its textures cost a core or more: the picture is then scaled here.
  const PresentPath asked = presentPathNamed(SDL_getenv("PENDULUMS_PRESENT"));
  software_ = asked == PresentPath::software;
  if (asked == PresentPath::chosen) {
    const RememberedProbe probe = probeDrawsOnProcessor();
    software_ = probe.drawsOnProcessor;
    checkRemembered_ = probe.remembered && !software_;
  }
  sdlStarted_ = true;  // a failed start still wants its SDL_Quit
  if (!startVideo(error) || !openWindow(error)) {
    handBack();
    return false;
  }
  if (!software_) readRendererLimits();
  if (!software_ && !createTextures()) {
    error = std::string("no texture: ") + SDL_GetError();
    handBack();
    return false;
  }
  readKeyboardOnly();
  shownRaster_ = std::make_unique<Raster>();
  pacer_ = FramePacer(SDL_GetPerformanceFrequency(), refreshRate);
  redraw_ = true;
  answerStopSignals(true);
  return true;
}

bool SdlHost::openWindow(std::string& error) {
  auto fail = [&](const char* what) {
    error = std::string(what) + SDL_GetError();
    return false;
  };
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return fail("no desktop mode: ");
  desktopWidth_ = desktop.w;
  desktopHeight_ = desktop.h;
  // The window for Alt+Enter: 960 x 720, or the largest 4:3 size that leaves room around it.
  const PixelRect fit = letterbox(desktop.w * 9 / 10, desktop.h * 9 / 10);
  windowedWidth_ = std::max(1, std::min(windowedWidth, fit.w));
  windowedHeight_ = std::max(1, std::min(windowedHeight, fit.h));

  // Created at the desktop's size at its corner: without a window manager nobody else makes a
  // full-screen window cover the screen.
  // Hidden until the renderer exists: an OpenGL renderer replaces the window it is given.
  if (startInWindow_) {
    window_ =
        SDL_CreateWindow(words().title.work, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         windowedWidth_, windowedHeight_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  } else {
    window_ =
        SDL_CreateWindow(words().title.work, 0, 0, desktop.w, desktop.h,
                         SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  }
  if (window_ == nullptr) return fail("no window: ");
  // No vsync: the pace is our own, whatever the monitor's rate.
  if (!software_) {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) return fail("no renderer: ");
    // A card remembered from an earlier run that is software now (a driver removed, another
    // machine behind the same display): the picture is scaled here after all, from this run on.
    if (checkRemembered_ && rendererDrawsOnProcessor(renderer_)) {
      rememberRendererDrawsOnProcessor(renderer_);
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
      software_ = true;
    }
  }
  SDL_ShowWindow(window_);
  if (software_ && !useWindowSurface()) {
    software_ = false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) return fail("no renderer: ");
  }
  return true;
}

void SdlHost::readRendererLimits() {
  SDL_RendererInfo info;
  maxTextureSide_ = 16384;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    if (info.max_texture_width > 0)
      maxTextureSide_ = std::min(maxTextureSide_, info.max_texture_width);
    if (info.max_texture_height > 0) {
      maxTextureSide_ = std::min(maxTextureSide_, info.max_texture_height);
    }
  }
  targetsSupported_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
}

void SdlHost::readKeyboardOnly() {
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
                      SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERMOTION}) {
    SDL_EventState(type, SDL_IGNORE);
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
}

void SdlHost::refresh(const Raster& raster) {
  if (window_ == nullptr) return;
  if (hint_) ++hintRefreshes_;
  saves_.followRecording(raster);
  show(raster);
  waitUntil(pacer_.shown(SDL_GetPerformanceCounter()));
}

void SdlHost::show(const Raster& raster) {
  if (updateNotice()) redraw_ = true;
  const bool same =
      &raster == shownRaster_.get() ||
      std::memcmp(raster.pixels.data(), shownRaster_->pixels.data(), raster.pixels.size()) == 0;
  if (redraw_ || !same) {
    present(raster);
    if (&raster != shownRaster_.get()) *shownRaster_ = raster;
    redraw_ = false;
  }
}

void SdlHost::outputSize(int& w, int& h) {
  w = h = 0;
  if (!software_) {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
  } else if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
    w = surface->w;
    h = surface->h;
  }
}

bool SdlHost::updateNotice() {
  int w = 0, h = 0;
  outputSize(w, h);
  const Catalogue::HostLines& lines = words().hostLines;
  if (saveLineRefreshes_ > 0) --saveLineRefreshes_;
  const char* saved = saveLineRefreshes_ > 0 ? saveLine_.c_str() : nullptr;
  const char* wanted = pause_.held()      ? lines.paused
                       : saved != nullptr ? saved
                       : hint_            ? lines.hint
                                          : nullptr;
  const bool resized = w != noticeWidth_ || h != noticeHeight_ || (wanted == saved && saveLineNew_);
  if (wanted == saved) saveLineNew_ = false;
  if (wanted != nullptr && (wanted != noticeWords_ || resized)) {
    notice_.layOut(wanted, w, h);
    noticeTextureStale_ = true;
  }
  if (wanted == lines.hint) {
    const int seconds = notice_.overPicture() ? hintSecondsOverPicture : hintSeconds;
    if (hintRefreshes_ > seconds * refreshRate) {
      hint_ = false;
      wanted = nullptr;
    }
  }
  const bool changed = wanted != noticeWords_ || (wanted != nullptr && resized);
  noticeWords_ = wanted;
  noticeWidth_ = w;
  noticeHeight_ = h;
  return changed;
}

void SdlHost::saveNow() {
  if (shownRaster_ == nullptr) return;
  if (saves_.inLaboratory()) {
    // The laboratory shows the line in its own key band.
    saves_.save(*shownRaster_, labKeyBandWidth);
    return;
  }
  saveLine_ = saves_.save(*shownRaster_, HostNotice::maxGlyphs);
  saveLineRefreshes_ = saveLineSeconds * refreshRate;
  saveLineNew_ = true;
  redraw_ = true;
}

void SdlHost::waitUntil(std::uint64_t tick) {
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  for (;;) {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (now >= tick) return;
    // To the nearest millisecond: a refresh is never more than half a millisecond early.
    const std::uint64_t ms = ((tick - now) * 1000 + frequency / 2) / frequency;
    if (ms == 0) return;
    SDL_Delay(static_cast<Uint32>(ms));
  }
}

void SdlHost::toggleFullScreen() {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowCursor(SDL_ENABLE);
  } else {
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    // As at start-up: cover the display ourselves in case no window manager does.
    SDL_Rect bounds{0, 0, desktopWidth_, desktopHeight_};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0) SDL_GetDisplayBounds(display, &bounds);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(SDL_DISABLE);
  }
  redraw_ = true;
}

void SdlHost::handBack() {
  // A recording still going is saved; the laboratory ends with the display.
  saves_.endRecording();
  saves_.forgetLaboratory();
  // The laboratory is gone: its cells still under way are finished and dropped.
  if (mapPool_ != nullptr) mapPool_->stop();
  // Handing back may wait on the X server too.
  answerStopSignals(false);
  destroyTextures();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  if (sdlStarted_) SDL_Quit();
  sdlStarted_ = false;
}

}  // namespace pendulums
