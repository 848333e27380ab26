#pragma once

#include <cstdint>
#include <vector>

#include "screen/gif_animation.h"
#include "screen/palette.h"
#include "screen/raster.h"

namespace pendulums {

// The page's recording of its refreshes as a looping GIF, 640 x 480 with the rows stretched as
// the renderer stretches them, and its frames kept as the renderer keeps them: 2 cs each, every
// sixth refresh left out, so that 60 refreshes a second take a second. It stops by itself after
// maxCentiseconds, or when the laboratory's record key stops it; it is then ready, and the page
// fetches it as it does after Stop recording.
class PageRecorder {
 public:
  static constexpr int width = 640, height = 480;
  static constexpr int delay = 2;
  static constexpr int dropEvery = 6;
  static constexpr long long maxCentiseconds = 2 * 60 * 100;

  void start(PaletteName palette);
  void add(const Raster& raster);
  // Ends the recording: true when it holds a frame, its file then in bytes().
  bool stop();
  // Ends it from within, for the page to take at its next look.
  void stopHere() { ready_ = stop(); }
  void clear();

  bool recording() const { return recording_; }
  // The recording stopped from within and waits for the page.
  bool ready() const { return ready_; }
  // How long it plays so far.
  double seconds() const { return static_cast<double>(kept_ * delay) / 100; }
  const std::vector<std::uint8_t>& bytes() { return animation_.bytes(); }

 private:
  GifAnimation animation_;
  std::vector<std::uint8_t> picture_;
  long long refreshes_ = 0;
  long long kept_ = 0;
  bool recording_ = false;
  bool ready_ = false;
};

}  // namespace pendulums
