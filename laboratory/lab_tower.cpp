#include "laboratory/lab_tower.h"

#include <cmath>
#include <limits>

#include "presentation/frame.h"
#include "screen/palette.h"

namespace pendulums {

namespace {

// Keeps the narrowing to single precision defined for any double.
float toFloat(double v) {
  constexpr double most = std::numeric_limits<float>::max();
  if (v > most) return std::numeric_limits<float>::infinity();
  if (v < -most) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

PointF point(double x, double y) {
  return PointF{toFloat(x), toFloat(y)};
}

}  // namespace

void drawChainTower(Screen& screen, const ChainState& s, const ChainParams& params) {
  const double yp = params.y0 - params.a * std::cos(params.w * s.t());
  screen.clearViewport();
  screen.drawLine(point(0, params.y0 - params.a), point(0, params.y0 + params.a), kDarkGrey);
  const PointF pivot = point(0, yp);
  screen.drawCircle(pivot, pivotRadius, kLightMagenta);
  screen.paint(pivot, kLightMagenta);
  double x = 0, y = yp;
  PointF from = pivot;
  const int n = chainLinks(params);
  for (int i = 0; i < n; ++i) {
    x += std::sin(s.theta(i));
    y += std::cos(s.theta(i));
    const PointF joint = point(x, y);
    screen.drawLine(from, joint, kWhite);
    screen.drawCircle(joint, bobRadius, labBobColour[i]);
    screen.paint(joint, labBobColour[i]);
    from = joint;
  }
}

}  // namespace pendulums
