#include "screen/line_clip.h"

#include <algorithm>
#include <cmath>

#include "screen/rounding.h"

namespace pendulums {

std::optional<PixelSegment> clipToViewport(double x0, double y0, double x1, double y1,
                                           const Viewport& viewport) {
  const double dx = x1 - x0, dy = y1 - y0;
  // An infinite difference would make 0 * dx below, which is not a number.
  if (!std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
  // The part kept runs from t0 to t1 along the segment; each bound of the viewport may move one.
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - viewport.left, viewport.right - x0, y0 - viewport.top,
                       viewport.bottom - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return std::nullopt;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return std::nullopt;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return std::nullopt;
      t1 = std::min(t1, t);
    }
  }
  auto clampX = [&](double v) {
    return static_cast<long long>(
        std::clamp(roundHalfEven(v), double(viewport.left), double(viewport.right)));
  };
  auto clampY = [&](double v) {
    return static_cast<long long>(
        std::clamp(roundHalfEven(v), double(viewport.top), double(viewport.bottom)));
  };
  return PixelSegment{clampX(t0 == 0.0 ? x0 : x0 + t0 * dx), clampY(t0 == 0.0 ? y0 : y0 + t0 * dy),
                      clampX(t1 == 1.0 ? x1 : x0 + t1 * dx), clampY(t1 == 1.0 ? y1 : y0 + t1 * dy)};
}

}  // namespace pendulums
