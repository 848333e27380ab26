/*
 * Turns a chain's angles into joint positions by summing unit rod vectors upward from the vibrated
 * pivot, painting each link as its joint is found. The frame function only adapts a simulation
 * state to that general routine.
 */
#include "story/tower.h"

#include <cmath>

#include "screen/palette.h"

namespace pendulums {

void drawTower(Screen& screen, const PivotAt& pivot, std::span<const double> angles,
               std::span<const int> bobColour, const TowerRadii& radii) {
  // Phase 0 is the lowest point: y0 = 3 and a = 0.04 give 2.96, and half a turn later 3.04.
  const double yp = pivot.y0 - pivot.a * std::cos(pivot.phase);
  screen.clearViewport();
  screen.drawLine(pointFrom(0, pivot.y0 - pivot.a), pointFrom(0, pivot.y0 + pivot.a), darkGrey);
  const PointF pivotPoint = pointFrom(0, yp);
  screen.drawCircle(pivotPoint, radii.pivot, lightMagenta);
  screen.paint(pivotPoint, lightMagenta);
  double x = 0, y = yp;
  PointF from = pivotPoint;
  // The shorter span ends the loop, so a colour without an angle draws nothing.
  for (std::size_t i = 0; i < bobColour.size() && i < angles.size(); ++i) {
    // Angles are absolute, so they aren't accumulated: 0 then pi/2 puts the joints at (0, yp + 1)
    // and (1, yp + 1).
    x += std::sin(angles[i]);
    y += std::cos(angles[i]);
    const PointF joint = pointFrom(x, y);
    screen.drawLine(from, joint, white);
    screen.drawCircle(joint, radii.bob, bobColour[i]);
    screen.paint(joint, bobColour[i]);
    from = joint;
  }
}

void drawFrame(Screen& screen, const PendulumState& s, double drawTime, const ModelParams& params,
               const std::array<int, 3>& bobColour) {
  const std::array<double, 3> angles = {s[PendulumState::theta1], s[PendulumState::theta2],
                                        s[PendulumState::theta3]};
  // The pivot's phase comes from drawTime, not from the state's own time component.
  drawTower(screen, PivotAt{params.y0, params.a, params.w * drawTime}, angles, bobColour);
}

}  // namespace pendulums
