/*
 * Turns refreshes into GIF frames: start sets up the buffers, add stretches and appends each
 * raster it keeps, and stop finishes the file, whose bytes stay until clear or the next start.
 */
#include "hosts/browser/page_recorder.h"

#include <cstring>

namespace pendulums {

void PageRecorder::start(PaletteName palette) {
  picture_.assign(static_cast<std::size_t>(width) * height, 0);
  animation_.start(width, height, paletteRgbFor(palette));
  // Room for a busy minute or two up front, so that most refreshes grow nothing.
  animation_.bytes().reserve(8u << 20);
  refreshes_ = 0;
  kept_ = 0;
  recording_ = true;
  ready_ = false;
}

void PageRecorder::add(const Raster& raster) {
  // The count starts at 1, so refreshes 6, 12, 18 and so on are left out.
  if (!recording_ || ++refreshes_ % dropEvery == 0) return;
  for (int y = 0; y < height; ++y) {
    const int row = y * Raster::height / height;
    std::memcpy(&picture_[static_cast<std::size_t>(y) * width],
                &raster.pixels[static_cast<std::size_t>(row) * Raster::width], width);
  }
  animation_.add(picture_.data(), delay);
  // At 2 cs a frame the bound of 12000 is met by the 6000th kept frame, at refresh 7199.
  if (++kept_ * delay >= maxCentiseconds) stopHere();
}

bool PageRecorder::stop() {
  if (!recording_) return false;
  recording_ = false;
  if (animation_.finish()) return true;
  clear();
  return false;
}

void PageRecorder::clear() {
  recording_ = false;
  ready_ = false;
  // Swapping with an empty vector gives the memory back, where the vector's own clear would keep
  // its capacity.
  std::vector<std::uint8_t>().swap(animation_.bytes());
  std::vector<std::uint8_t>().swap(picture_);
}

}  // namespace pendulums
