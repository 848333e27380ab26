#include "laboratory/lab_tower.h"

#include <cmath>

#include "presentation/frame.h"
#include "screen/palette.h"

namespace pendulums {

namespace {

// Diverged coordinates included: the screen's points are single precision.
PointF point(double x, double y) {
  return pointFrom(x, y);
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
