/*
 * Turns pointer events into changes of the laboratory's state, either a new (a, w) from the map or
 * a rod turned by its bob in the tower. A press decides which, trying the map first, and leaves
 * the taken rod in lab.draggedRod; drags and the release act on that rod alone. Pixels pass
 * through the tower window to world coordinates, where rods have length one and angles are
 * measured from upright.
 */
#include "laboratory/lab_pointer.h"

#include <cmath>

#include "laboratory/lab_layout.h"
#include "laboratory/lab_map.h"

namespace pendulums {

namespace L = lab_layout;

namespace {

// A bob is taken from this far away, in raster pixels across: about a fingertip on a phone.
constexpr double bobReach = 24;

bool inBox(const L::Box& box, int x, int y) {
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// The joint rod `rod` hangs from: the pivot for the first, else the bob below it.
LabXY jointBelow(const LabState& lab, int rod) {
  double x = 0, y = lab.params.y0 - lab.params.a * std::cos(lab.state.phase());
  for (int i = 0; i < rod; ++i) {
    x += std::sin(lab.state.theta(i));
    y += std::cos(lab.state.theta(i));
  }
  return LabXY{x, y};
}

// Stops every link, not just the dragged one, and leaves the angles as they are.
void holdStill(LabState& lab) {
  for (int i = 0; i < chainLinks(lab.params); ++i) lab.state.omega(i) = 0;
}

void turnRodTowards(LabState& lab, const LabTowerWindow& window, int rod, int px, int py) {
  const LabXY to = labWorldOf(window, px, py);
  const LabXY from = jointBelow(lab, rod);
  // The horizontal part comes first in atan2 because the angle starts at upright: a pointer
  // straight above the joint gives 0, one level with it to the right pi/2. Only this rod's angle
  // changes, so the bobs above it shift along without their rods turning.
  lab.state.theta(rod) = std::atan2(to.x - from.x, to.y - from.y);
  holdStill(lab);
}

}  // namespace

LabTowerWindow labTowerWindow(const ChainParams& params) {
  return labTowerWindow(chainLinks(params), L::towerArea);
}

bool labMapCellAt(int x, int y, int& column, int& row) {
  if (!inBox(L::map, x, y)) return false;
  column = (x - L::map.left) / L::mapCellWidth;
  // Raster y grows downwards and rows grow upwards, so y = 117 gives row 0 and y = 28 gives 89 / 3
  // = row 29.
  row = (L::map.bottom - y) / L::mapCellHeight;
  return column < LabMap::columns && row < LabMap::rows;
}

int labBobAt(const LabState& lab, int x, int y) {
  return labBobAt(lab, labTowerWindow(lab.params), x, y);
}

int labBobAt(const LabState& lab, const LabTowerWindow& window, int x, int y) {
  if (!inBox(window.box, x, y)) return -1;
  int nearest = -1;
  double best = bobReach * bobReach;
  for (int i = 0; i < chainLinks(lab.params); ++i) {
    const LabXY base = jointBelow(lab, i);
    const LabXY bob = labPixelOf(window, base.x + std::sin(lab.state.theta(i)),
                                 base.y + std::cos(lab.state.theta(i)));
    // Distances as the display shows them: a raster pixel is taller than it is wide.
    const double dx = bob.x - x, dy = (bob.y - y) * L::pixelAspect;
    const double d = dx * dx + dy * dy;
    // Starting from the squared reach, 576, this both limits the distance and finds the nearest;
    // on a tie the higher-numbered rod wins. A bob 17 raster rows away counts as about 23.3 and is
    // taken, one 18 rows away as about 24.7 and is not.
    if (d <= best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

LabChange applyLabPointer(LabState& lab, const PointerEvent& e) {
  return applyLabPointer(lab, labTowerWindow(lab.params), e);
}

LabChange applyLabPointer(LabState& lab, const LabTowerWindow& window, const PointerEvent& e) {
  switch (e.kind) {
    case PointerEvent::Kind::none:
      break;
    case PointerEvent::Kind::press: {
      lab.draggedRod = -1;
      int column = 0, row = 0;
      if (labMapCellAt(e.x, e.y, column, row)) {
        return setLabPoint(lab, LabMap::cellCentreA(row), LabMap::cellCentreW(column));
      }
      lab.draggedRod = labBobAt(lab, window, e.x, e.y);
      if (lab.draggedRod >= 0) holdStill(lab);
      break;
    }
    case PointerEvent::Kind::drag:
    case PointerEvent::Kind::release:
      // Checked at each event, as the chain may have fewer links than when the rod was taken.
      if (lab.draggedRod < 0 || lab.draggedRod >= chainLinks(lab.params)) break;
      turnRodTowards(lab, window, lab.draggedRod, e.x, e.y);
      if (e.kind == PointerEvent::Kind::release) lab.draggedRod = -1;
      break;
  }
  return {};
}

}  // namespace pendulums
