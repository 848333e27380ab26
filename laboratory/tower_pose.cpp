#include "laboratory/tower_pose.h"

#include <cmath>
#include <numbers>

namespace pendulums {

namespace {

// An angle's distance from the upward vertical, in 0..pi, however many turns it has made.
double offUpright(double theta) {
  return std::fabs(std::remainder(theta, 2 * std::numbers::pi));
}

}  // namespace

TowerPose towerPose(const ChainState& s, const ChainParams& params) {
  bool up = true;
  double height = 0;  // of the free end over the pivot, in rods
  for (int i = 0; i < chainLinks(params); ++i) {
    const double theta = s.theta(i);
    if (!std::isfinite(theta)) return TowerPose::fallen;
    if (offUpright(theta) > upTolerance) up = false;
    height += std::cos(theta);
  }
  if (up) return TowerPose::up;
  return height > 0 ? TowerPose::swinging : TowerPose::fallen;
}

}  // namespace pendulums
