/*
 * Sums three unit-length rods outward from the vibrating pivot to place the joints, then draws
 * them in that same order, since later shapes land on earlier ones.
 */
#include "presentation/frame.h"

#include <cmath>

#include "screen/palette.h"

namespace pendulums {

namespace {

// Diverged coordinates included: the screen's points are single precision.
PointF point(double x, double y) {
  return pointFrom(x, y);
}

}  // namespace

void drawFrame(Screen& screen, const PendulumState& s, double drawTime, const ModelParams& params,
               const std::array<int, 3>& bobColour) {
  // The pivot starts at its lowest point, y0 - a, at drawTime 0 and stays within a of y0, on the
  // track drawn below.
  const double yp = params.y0 - params.a * std::cos(params.w * drawTime);
  // Angles count from the upward vertical, so three zero angles put joint3 at (0, yp + 3).
  const double x1 = std::sin(s[PendulumState::theta1]);
  const double y1 = yp + std::cos(s[PendulumState::theta1]);
  const double x2 = x1 + std::sin(s[PendulumState::theta2]);
  const double y2 = y1 + std::cos(s[PendulumState::theta2]);
  const double x3 = x2 + std::sin(s[PendulumState::theta3]);
  const double y3 = y2 + std::cos(s[PendulumState::theta3]);

  const PointF pivot = point(0, yp), joint1 = point(x1, y1), joint2 = point(x2, y2),
               joint3 = point(x3, y3);

  screen.clearViewport();
  screen.drawLine(point(0, params.y0 - params.a), point(0, params.y0 + params.a), kDarkGrey);
  screen.drawCircle(pivot, pivotRadius, kLightMagenta);
  screen.paint(pivot, kLightMagenta);
  screen.drawLine(pivot, joint1, kWhite);
  screen.drawCircle(joint1, bobRadius, bobColour[0]);
  screen.paint(joint1, bobColour[0]);
  // This rod starts at the first bob's centre, so drawing it before that bob's fill would change
  // what shows there.
  screen.drawLine(joint1, joint2, kWhite);
  screen.drawCircle(joint2, bobRadius, bobColour[1]);
  screen.paint(joint2, bobColour[1]);
  screen.drawLine(joint2, joint3, kWhite);
  screen.drawCircle(joint3, bobRadius, bobColour[2]);
  screen.paint(joint3, bobColour[2]);
}

}  // namespace pendulums
