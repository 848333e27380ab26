#pragma once

#include "tools/stability/stability_map.h"

namespace pendulums {

// The report on standard output: the normal modes, the classical band, the map's speed and
// count of stable points, and, for the demonstration's three links, where each scene lies.
void printStabilitySummary(const StabilityMap& map, double seconds, int threads);

}  // namespace pendulums
