#include <cstddef>

#include "screen/canvas.h"
#include "screen/line_clip.h"

namespace pendulums {

void Canvas::drawLine(PointF from, PointF to, int colour) {
  if (!modeOn_ || !validColour(colour)) return;
  double x0, y0, x1, y1;
  if (!toPixel(from, x0, y0) || !toPixel(to, x1, y1)) return;
  const std::optional<PixelSegment> inside = clipToViewport(x0, y0, x1, y1, viewport_);
  if (inside) drawSegment(*inside, static_cast<std::uint8_t>(colour));
}

// Bresenham: one pixel on every column (every row when steep), both ends lit. Both ends are
// inside the viewport, so every pixel between them is too and is written without a check.
void Canvas::drawSegment(const PixelSegment& segment, std::uint8_t colour) {
  long long ax = segment.x0, ay = segment.y0;
  const long long bx = segment.x1, by = segment.y1;
  const long long sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
  const long long ddx = bx > ax ? bx - ax : ax - bx, ddy = by > ay ? by - ay : ay - by;
  const std::ptrdiff_t stepY = sy * Raster::width;
  std::uint8_t* pixel = &raster_.pixels[static_cast<std::size_t>(ay * Raster::width + ax)];
  long long err = ddx - ddy;
  for (;;) {
    *pixel = colour;
    if (ax == bx && ay == by) break;
    long long e2 = 2 * err;
    if (e2 > -ddy) {
      err -= ddy;
      ax += sx;
      pixel += sx;
    }
    if (e2 < ddx) {
      err += ddx;
      ay += sy;
      pixel += stepY;
    }
  }
}

}  // namespace pendulums
