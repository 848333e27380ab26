#pragma once

#include "screen/canvas.h"
#include "tools/stability/stability_map.h"

namespace pendulums {

// Where the chart's plot lies on the 640 x 350 raster, bounds included. The default grid puts
// one point on every pixel, and the default ranges put the amplitude ticks on text-row centres.
struct ChartLayout {
  static constexpr int left = 48;
  static constexpr int right = 608;
  static constexpr int top = 35;
  static constexpr int bottom = 315;
};

// Colours of the chart, from the demonstration's palette.
struct ChartColours {
  static constexpr int surround = 1;    // blue
  static constexpr int frame = 14;      // yellow
  static constexpr int stable = 2;      // green
  static constexpr int unstable = 0;    // black
  static constexpr int classical = 14;  // yellow
  static constexpr int scene = 15;      // white
  static constexpr int text = 15;       // white
};

// Draws the whole chart: title and damping, the map, axes with ticks, the classical band of the
// map's chain and, for the demonstration's three links, every scene at its (a, w). Expects a
// fresh Canvas.
void drawStabilityChart(Canvas& canvas, const StabilityMap& map);

}  // namespace pendulums
