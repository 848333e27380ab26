/*
 * Sets up the mode, viewport and world window of a raster canvas, and maps points to pixels
 * through them. The world window is stretched over the viewport, so its scales depend on both and
 * are worked out again when either changes. Setting or clearing the viewport does nothing until
 * setMode has run, which also discards any earlier viewport and window.
 */
#include "screen/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "screen/rounding.h"

namespace pendulums {

Canvas::Canvas() {
  // One fill run per stretch of a row between boundary pixels: at most half a row each.
  spans_.reserve(static_cast<std::size_t>(Raster::height) * (Raster::width / 2 + 1));
}

void Canvas::setMode() {
  raster_.pixels.fill(0);
  viewport_ = Viewport{};
  window_ = WorldWindow{};
  cursorRow_ = 1;
  cursorColumn_ = 1;
  textColour_ = 15;
  modeOn_ = true;
}

// Both corners are inclusive. Nothing is clipped, so the rectangle must lie on the raster.
void Canvas::fillRect(int left, int top, int right, int bottom, std::uint8_t colour) {
  for (int y = top; y <= bottom; ++y) {
    std::uint8_t* row = &raster_.pixels[static_cast<std::size_t>(y * Raster::width)];
    std::fill(row + left, row + right + 1, colour);
  }
}

void Canvas::clearViewport() {
  if (!modeOn_) return;
  fillRect(viewport_.left, viewport_.top, viewport_.right, viewport_.bottom, 0);
}

void Canvas::setViewport(int left, int top, int right, int bottom, int fillColour,
                         int frameColour) {
  if (!modeOn_) return;
  // A rejected rectangle leaves the old viewport in force; the strict order of the edges keeps
  // both scales above zero.
  if (left < 0 || top < 0 || right >= Raster::width || bottom >= Raster::height || left >= right ||
      top >= bottom) {
    return;
  }
  viewport_ = Viewport{left, top, right, bottom, true};
  if (validColour(fillColour))
    fillRect(left, top, right, bottom, static_cast<std::uint8_t>(fillColour));
  if (validColour(frameColour)) {
    auto colour = static_cast<std::uint8_t>(frameColour);
    // The frame lies one pixel outside the viewport, corners included. A side that would fall off
    // the raster is left out: with left at 0, the top row starts at x = 0.
    int x0 = std::max(left - 1, 0), x1 = std::min(right + 1, Raster::width - 1);
    int y0 = std::max(top - 1, 0), y1 = std::min(bottom + 1, Raster::height - 1);
    for (int x = x0; x <= x1; ++x) {
      if (top - 1 >= 0) raster_.set(x, top - 1, colour);
      if (bottom + 1 < Raster::height) raster_.set(x, bottom + 1, colour);
    }
    for (int y = y0; y <= y1; ++y) {
      if (left - 1 >= 0) raster_.set(left - 1, y, colour);
      if (right + 1 < Raster::width) raster_.set(right + 1, y, colour);
    }
  }
  if (window_.set) {
    window_.scaleX = (right - left) / (window_.x2 - window_.x1);
    window_.scaleY = (bottom - top) / (window_.y2 - window_.y1);
  }
}

void Canvas::setWorldWindow(float x1, float y1, float x2, float y2) {
  if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) ||
      !(x1 < x2) || !(y1 < y2)) {
    return;
  }
  window_.x1 = x1;
  window_.y1 = y1;
  window_.x2 = x2;
  window_.y2 = y2;
  window_.scaleX = (viewport_.right - viewport_.left) / (window_.x2 - window_.x1);
  window_.scaleY = (viewport_.bottom - viewport_.top) / (window_.y2 - window_.y1);
  window_.set = true;
}

bool Canvas::toPixel(PointF p, double& px, double& py) const {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  // World y grows upwards and pixel y downwards, so y is measured from y2. With a viewport from 0
  // to 639 and a window from -1 to 1, scaleX is 319.5 and x = 1 lands on 639.
  if (window_.set) {
    px = viewport_.left + roundHalfEven((static_cast<double>(p.x) - window_.x1) * window_.scaleX);
    py = viewport_.top + roundHalfEven((window_.y2 - static_cast<double>(p.y)) * window_.scaleY);
  } else {
    px = viewport_.left + roundHalfEven(p.x);
    py = viewport_.top + roundHalfEven(p.y);
  }
  return std::isfinite(px) && std::isfinite(py);
}

}  // namespace pendulums
