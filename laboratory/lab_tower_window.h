#pragma once

#include "laboratory/lab_layout.h"
#include "story/tower.h"

namespace pendulums {

// The world window of a tower drawn in a box of the tower panel: square units on the 4:3
// display, the pivot across the middle and a quarter of the box's height up from its bottom, and
// the upright tower of this many links reaching to a bob's room under the box's top. The scale
// follows the links alone, so that every refresh of a run draws the motion alike; what reaches
// past the box is clipped there.
struct LabTowerWindow {
  lab_layout::Box box;  // the raster's pixels the tower is drawn in
  double left = 0, bottom = 0, right = 0, top = 0;
  TowerRadii radii;  // in world units, for circles of labBobPixels and labPivotPixels
};

// The circles' radii in pixels across: what the window of three links over the whole panel
// always drew, kept whatever the scale.
inline constexpr int labBobPixels = 4;
inline constexpr int labPivotPixels = 1;
// Above the upright tower's top, room for its bob and a little of the pivot's vibration.
inline constexpr int labTowerTopRoom = 12;
// The share of the box's height under the pivot, where a falling tower swings down into.
inline constexpr double labPivotShare = 0.25;

LabTowerWindow labTowerWindow(int links, const lab_layout::Box& box);

// A world point's pixel, before rounding, as the screen model places it; and a pixel's world
// point.
struct LabXY {
  double x = 0, y = 0;
};
LabXY labPixelOf(const LabTowerWindow& window, double x, double y);
LabXY labWorldOf(const LabTowerWindow& window, int px, int py);

}  // namespace pendulums
