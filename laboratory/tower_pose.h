#pragma once

#include "sim/chain.h"

namespace pendulums {

// What the tower is doing now, apart from whether the upright state is stable: a dragged or
// knocked tower can hang down under a stable verdict.
enum class TowerPose {
  up,        // every rod within upTolerance of the upward vertical
  swinging,  // the free end above the pivot, some rod further over
  fallen,    // the free end at or below the pivot, or the state not finite
};

inline constexpr double upTolerance = 5 * 3.14159265358979323846 / 180;  // radians

TowerPose towerPose(const ChainState& s, const ChainParams& params);

}  // namespace pendulums
