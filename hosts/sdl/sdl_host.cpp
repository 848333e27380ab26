#include "hosts/sdl/sdl_host.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#include "screen/palette_expansion.h"

namespace pendulums {

namespace {

constexpr const char* kTitle = "The Upturned Tower of Pendulums";
constexpr int kWindowedWidth = 960;
constexpr int kWindowedHeight = 720;

// Set by SIGINT and SIGTERM; the next pump turns it into the end of the run.
volatile std::sig_atomic_t gStopRequested = 0;

extern "C" void requestStop(int) {
  gStopRequested = 1;
}

void installStopHandlers() {
  struct sigaction action {};
  action.sa_handler = requestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// SDL falls back to drivers that show nothing when no display answers; running there would
// look like success to whoever started the program.
bool showsNothing(const char* driver) {
  for (const char* name : {"offscreen", "dummy", "evdev"}) {
    if (SDL_strcasecmp(driver, name) == 0) return true;
  }
  return false;
}

// Starts SDL's video on the first driver that reaches a display, unless the user named one.
bool startVideo(std::string& error) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked != nullptr && *asked != 0) {
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    error = SDL_GetError();
    return false;
  }
  error.clear();
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (driver == nullptr || showsNothing(driver)) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    if (!error.empty()) error += "; ";
    error += driver;
    error += ": ";
    error += SDL_GetError();
  }
  if (error.empty()) error = "SDL has no video driver for a display";
  return false;
}

}  // namespace

PixelRect letterbox(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {};
  const long long ow = outputWidth, oh = outputHeight;
  PixelRect r;
  if (ow * 3 > oh * 4) {
    r.h = outputHeight;
    r.w = static_cast<int>((oh * 4 + 1) / 3);
  } else {
    r.w = outputWidth;
    r.h = static_cast<int>((ow * 3 + 2) / 4);
  }
  r.w = std::min(r.w, outputWidth);
  r.h = std::min(r.h, outputHeight);
  r.x = (outputWidth - r.w) / 2;
  r.y = (outputHeight - r.h) / 2;
  return r;
}

UpscaleSize upscaleFor(const PixelRect& area, int maxSide) {
  auto multiple = [maxSide](int want, int side) {
    int m = std::max(1, (want + side - 1) / side);
    return std::max(1, std::min(m, maxSide / side));
  };
  return UpscaleSize{Raster::width * multiple(area.w, Raster::width),
                     Raster::height * multiple(area.h, Raster::height)};
}

std::uint64_t FramePacer::shown(std::uint64_t now) {
  if (!started_) {
    started_ = true;
    start_ = now;
    count_ = 0;
  } else {
    ++count_;
    const std::uint64_t period = ticksPerSecond_ / rate_;
    if (now > due(count_) + period) {
      start_ = now;
      count_ = 0;
      ++restarts_;
    }
  }
  return due(count_ + 1);
}

SdlHost::SdlHost() : pacer_(1, refreshRate) {}

SdlHost::~SdlHost() {
  handBack();
}

bool SdlHost::open(std::string& error) {
  installStopHandlers();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Switching to another window leaves the picture where it is rather than minimising it.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  auto fail = [&](const char* what) {
    error = what;
    error += SDL_GetError();
    handBack();
    return false;
  };
  sdlStarted_ = true;  // a failed start still wants its SDL_Quit
  if (!startVideo(error)) {
    handBack();
    return false;
  }

  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return fail("no desktop mode: ");
  desktopWidth_ = desktop.w;
  desktopHeight_ = desktop.h;
  // The window for Alt+Enter: 960 x 720, or the largest 4:3 size that leaves room around it.
  const PixelRect fit = letterbox(desktop.w * 9 / 10, desktop.h * 9 / 10);
  windowedWidth_ = std::max(1, std::min(kWindowedWidth, fit.w));
  windowedHeight_ = std::max(1, std::min(kWindowedHeight, fit.h));

  // Created at the desktop's size at its corner: without a window manager nobody else makes a
  // full-screen window cover the screen.
  // Hidden until the renderer exists: an OpenGL renderer replaces the window it is given.
  window_ =
      SDL_CreateWindow(kTitle, 0, 0, desktop.w, desktop.h,
                       SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) return fail("no window: ");
  // No vsync: the pace is our own, whatever the monitor's rate.
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) return fail("no renderer: ");
  SDL_ShowWindow(window_);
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
  if (!createTextures()) return fail("no texture: ");

  // Only the keyboard is read.
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
                      SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERMOTION}) {
    SDL_EventState(type, SDL_IGNORE);
  }
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();

  shownRaster_ = std::make_unique<Raster>();
  pacer_ = FramePacer(SDL_GetPerformanceFrequency(), refreshRate);
  redraw_ = true;
  return true;
}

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

void SdlHost::refresh(const Raster& raster) {
  if (window_ == nullptr) return;
  if (redraw_ ||
      std::memcmp(raster.pixels.data(), shownRaster_->pixels.data(), raster.pixels.size()) != 0) {
    present(raster);
    *shownRaster_ = raster;
    redraw_ = false;
  }
  waitUntil(pacer_.shown(SDL_GetPerformanceCounter()));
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
        const KeyEvent event = e.type == SDL_TEXTINPUT
                                   ? KeyEvent::typed(e.text.text)
                                   : KeyEvent::down(e.key.keysym.scancode, e.key.keysym.sym,
                                                    e.key.keysym.mod, e.key.repeat != 0);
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
  if (gStopRequested != 0) request = HostRequest::quit;
  return request;
}

void SdlHost::handBack() {
  destroyTextures();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
  if (sdlStarted_) SDL_Quit();
  sdlStarted_ = false;
}

}  // namespace pendulums
