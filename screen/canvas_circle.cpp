#include <cmath>
#include <cstddef>

#include "screen/canvas.h"
#include "screen/rounding.h"

namespace pendulums {

namespace {

// Beyond these, a pixel coordinate or a radius can only describe something wholly off the raster
// (or a walk too long to make), so the circle draws nothing rather than convert it.
constexpr double coordinateLimit = 1e9;
constexpr double radiusLimit = 65536;

// The circle's vertical offsets, compressed so that it looks round on the 4:3 display.
long long aspect(long long v) {
  return (187 * v + 128) / 256;
}

}  // namespace

void Canvas::plot(long long x, long long y, std::uint8_t colour) {
  if (x < viewport_.left || x > viewport_.right || y < viewport_.top || y > viewport_.bottom)
    return;
  raster_.set(static_cast<int>(x), static_cast<int>(y), colour);
}

void Canvas::drawCircle(PointF centre, float radius, int colour) {
  if (!modeOn_ || !validColour(colour)) return;
  double cx, cy;
  if (!toPixel(centre, cx, cy) || !std::isfinite(radius)) return;
  double r = roundHalfEven(window_.set ? static_cast<double>(radius) * window_.scaleX : radius);
  if (!(r >= 0.0) || r > radiusLimit || std::fabs(cx) > coordinateLimit ||
      std::fabs(cy) > coordinateLimit) {
    return;
  }
  const auto xc = static_cast<long long>(cx), yc = static_cast<long long>(cy);
  long long y = static_cast<long long>(r), x = 0, d = 1 - y;
  if (xc + y < viewport_.left || xc - y > viewport_.right || yc + aspect(y) < viewport_.top ||
      yc - aspect(y) > viewport_.bottom) {
    return;
  }
  const auto c = static_cast<std::uint8_t>(colour);
  auto walk = [&](auto put) {
    for (;;) {
      const long long ay = aspect(y), ax = aspect(x);
      put(xc + x, yc + ay);
      put(xc - x, yc + ay);
      put(xc + x, yc - ay);
      put(xc - x, yc - ay);
      put(xc + y, yc + ax);
      put(xc - y, yc + ax);
      put(xc + y, yc - ax);
      put(xc - y, yc - ax);
      if (x >= y) break;
      if (d >= 0) {
        d = d - 2 * y + 2;
        --y;
      }
      d += 2 * x + 3;
      ++x;
    }
  };
  // Every offset of the walk is at most y across and aspect(y) down, so a circle whose box is
  // inside the viewport needs no clipping, as small circles mostly are.
  if (xc - y >= viewport_.left && xc + y <= viewport_.right && yc - aspect(y) >= viewport_.top &&
      yc + aspect(y) <= viewport_.bottom) {
    std::uint8_t* centrePixel = &raster_.pixels[static_cast<std::size_t>(yc * Raster::width + xc)];
    walk([&](long long px, long long py) {
      centrePixel[(py - yc) * Raster::width + (px - xc)] = c;
    });
  } else {
    walk([&](long long px, long long py) { plot(px, py, c); });
  }
}

}  // namespace pendulums
