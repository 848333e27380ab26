/*
 * Cuts the state's values and the colours to the chain's links, so that both spans have one
 * length, and leaves the drawing to drawTower.
 */
#include "laboratory/lab_tower.h"

#include <span>

#include "story/tower.h"

namespace pendulums {

void drawChainTower(Screen& screen, const ChainState& s, const ChainParams& params,
                    const TowerRadii& radii) {
  const auto n = static_cast<std::size_t>(chainLinks(params));
  drawTower(screen, PivotAt{params.y0, params.a, s.phase()}, std::span<const double>(s.v.data(), n),
            std::span<const int>(labBobColour, n), radii);
}

}  // namespace pendulums
