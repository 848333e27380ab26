#pragma once

#include "screen/screen.h"
#include "sim/chain.h"
#include "story/tower.h"

namespace pendulums {

// Bob colours from the pivot out: the presentation's three, then light green and light cyan.
inline constexpr int labBobColour[maxLinks] = {12, 9, 14, 10, 11};

// The chain as the presentation draws its three rods, over a cleared viewport in stacking order:
// the pivot's track, the pivot at its height at the state's drive phase, then each rod and its
// filled bob from the pivot out.
void drawChainTower(Screen& screen, const ChainState& s, const ChainParams& params,
                    const TowerRadii& radii = {});

}  // namespace pendulums
