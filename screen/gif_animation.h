#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "screen/gif_encoder.h"

namespace pendulums {

// An animated, looping GIF of same-sized pictures of colour numbers, its bytes appended to
// bytes() as they become known, for the caller to take away (and clear) whenever it likes. Each
// frame stores only the rectangle that changed since the frame before it; a frame that changes
// nothing lengthens the one before instead. Frames are held back by one, since a frame's delay is
// only known once the next change arrives. Buffers are made at start, so frames allocate nothing
// beyond what bytes() grows by.
class GifAnimation {
 public:
  static constexpr int maxDelay = GifEncoder::maxDelay;

  void start(int width, int height, const std::array<std::uint32_t, 16>& rgb);
  // picture: width * height colour numbers, row by row; delay 1 to maxDelay centiseconds.
  void add(const std::uint8_t* picture, int delay);
  // Writes the last frame and the trailer; false (and nothing more written) with no frames.
  bool finish();
  bool started() const { return started_; }
  long long frames() const { return stored_ + (pending_ ? 1 : 0); }

  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  struct Box {
    int left = 0, top = 0, width = 0, height = 0;
  };

  void emitPending();

  GifEncoder encoder_;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::uint8_t> canvas_;  // the picture as a viewer shows it after the pending frame
  int width_ = 0, height_ = 0;
  bool started_ = false;
  bool pending_ = false;
  Box pendingBox_;
  int pendingDelay_ = 0;
  long long stored_ = 0;
};

}  // namespace pendulums
