#pragma once

#include <string>

#include "display/host.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace pendulums {

// The desktop host: an SDL2 window, full screen by default, paced to 60 refreshes a second.
class SdlHost : public Host {
 public:
  SdlHost() = default;
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Opens the window; on failure returns false and says why in `error`.
  bool open(std::string& error);

  void refresh(const Raster& raster) override;
  HostRequest pumpEvents(KeyQueue& keys) override;
  void handBack() override;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace pendulums
