/*
 * Turns a series of full pictures into GIF frames that hold only what changed. canvas_ keeps the
 * last distinct picture, each new one is compared with it, and the frame waiting there is encoded
 * once the next change, or finish, settles its delay. start must come first, since it sizes
 * canvas_ and writes the header.
 */
#include "screen/gif_animation.h"

#include <algorithm>
#include <cstring>

namespace pendulums {

void GifAnimation::start(int width, int height, const std::array<std::uint32_t, 16>& rgb) {
  width_ = width;
  height_ = height;
  bytes_.clear();
  canvas_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  encoder_.header(bytes_, width, height, rgb);
  started_ = true;
  pending_ = false;
  stored_ = 0;
}

void GifAnimation::add(const std::uint8_t* picture, int delay) {
  const std::size_t w = static_cast<std::size_t>(width_);
  // With no earlier picture to compare with, the first frame covers the whole area.
  if (!pending_ && stored_ == 0) {
    std::memcpy(canvas_.data(), picture, canvas_.size());
    pending_ = true;
    pendingBox_ = Box{0, 0, width_, height_};
    pendingDelay_ = delay;
    return;
  }

  // The rectangle around every pixel that differs from what the viewer shows now.
  int top = height_, bottom = -1, left = width_, right = -1;
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* a = picture + static_cast<std::size_t>(y) * w;
    const std::uint8_t* b = &canvas_[static_cast<std::size_t>(y) * w];
    if (std::memcmp(a, b, w) == 0) continue;
    // Neither search needs a bound, because memcmp has shown that the row holds a difference.
    int first = 0;
    while (a[first] == b[first]) ++first;
    int last = width_ - 1;
    while (a[last] == b[last]) --last;
    top = std::min(top, y);
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }

  if (bottom < 0) {
    // Merges while the sum fits: with 65530 pending, a delay of 5 is added but one of 10 starts a
    // new frame.
    if (pendingDelay_ <= maxDelay - delay) {
      pendingDelay_ += delay;
      return;
    }
    // The merged delay would overflow its field: start a frame that repaints one unchanged pixel.
    emitPending();
    pending_ = true;
    pendingBox_ = Box{0, 0, 1, 1};
    pendingDelay_ = delay;
    return;
  }

  // This must come before the copy below, because the waiting frame's pixels are read from
  // canvas_.
  emitPending();
  for (int y = top; y <= bottom; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(left);
    std::memcpy(&canvas_[at], picture + at, static_cast<std::size_t>(right - left + 1));
  }
  pending_ = true;
  pendingBox_ = Box{left, top, right - left + 1, bottom - top + 1};
  pendingDelay_ = delay;
}

void GifAnimation::emitPending() {
  if (!pending_) return;
  const Box& b = pendingBox_;
  encoder_.image(bytes_, canvas_.data(), width_, b.left, b.top, b.width, b.height, pendingDelay_);
  pending_ = false;
  ++stored_;
}

bool GifAnimation::finish() {
  if (!started_ || (!pending_ && stored_ == 0)) return false;
  emitPending();
  encoder_.trailer(bytes_);
  started_ = false;
  return true;
}

}  // namespace pendulums
