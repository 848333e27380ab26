/*
 * Fits a tower's world window to a pixel box and converts points between the two. The vertical
 * scale is settled first from the links, and the width follows from it through the pixel aspect.
 * The two conversions undo each other, and y grows upwards in the world but downwards in pixels.
 */
#include "laboratory/lab_tower_window.h"

namespace pendulums {

namespace L = lab_layout;

namespace {

// Pixels per world unit, as the screen model reckons them: across the box's span, not its width.
double scaleX(const LabTowerWindow& w) {
  return (w.box.right - w.box.left) / (w.right - w.left);
}

double scaleY(const LabTowerWindow& w) {
  return (w.box.bottom - w.box.top) / (w.top - w.bottom);
}

}  // namespace

LabTowerWindow labTowerWindow(int links, const L::Box& box) {
  const int n = links < 1 ? 1 : links;
  const double span = box.bottom - box.top;
  const double below = labPivotShare * span;
  // For three links in a span of 80: 20 lie below the pivot and 12 above the tower, leaving 48, or
  // 16 a link; top is 3.75 and bottom -1.25.
  const double perUnitDown = (span - below - labTowerTopRoom) / n;
  const double perUnitAcross = perUnitDown * L::pixelAspect;
  LabTowerWindow w;
  w.box = box;
  w.top = n + labTowerTopRoom / perUnitDown;
  w.bottom = -below / perUnitDown;
  w.right = (box.right - box.left) / (2 * perUnitAcross);
  w.left = -w.right;
  w.radii.bob = static_cast<float>(labBobPixels / perUnitAcross);
  w.radii.pivot = static_cast<float>(labPivotPixels / perUnitAcross);
  return w;
}

LabXY labPixelOf(const LabTowerWindow& w, double x, double y) {
  return LabXY{w.box.left + (x - w.left) * scaleX(w), w.box.top + (w.top - y) * scaleY(w)};
}

LabXY labWorldOf(const LabTowerWindow& w, int px, int py) {
  return LabXY{(px - w.box.left) / scaleX(w) + w.left, w.top - (py - w.box.top) / scaleY(w)};
}

}  // namespace pendulums
