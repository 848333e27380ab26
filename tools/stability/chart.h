#pragma once

#include "screen/canvas.h"
#include "screen/palette.h"
#include "story/stability_scheme.h"
#include "tools/stability/stability_map.h"

namespace pendulums {

// Where the chart's plot lies on the 640 x 350 raster, bounds included. The default grid puts
// one point on every pixel.
struct ChartLayout {
  static constexpr int left = 48;
  static constexpr int right = 608;
  static constexpr int top = 35;
  static constexpr int bottom = 315;
};

// Colours of the chart: the map's parts as the laboratory's map shows them, on its black.
struct ChartColours {
  static constexpr int surround = black;
  static constexpr int frame = lightGrey;
  static constexpr int stable = stability_scheme::stable;
  static constexpr int unstable = stability_scheme::unstable;
  static constexpr int classical = stability_scheme::classical;
  static constexpr int scene = stability_scheme::scene;
  static constexpr int text = white;
};

// Draws the whole chart: title and damping, the map, axes with ticks, the classical band of the
// map's chain and, for the demonstration's three links, every scene at its (a, w). Expects a
// fresh Canvas.
void drawStabilityChart(Canvas& canvas, const StabilityMap& map);

}  // namespace pendulums
