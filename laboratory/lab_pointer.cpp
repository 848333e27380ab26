#include "laboratory/lab_pointer.h"

#include <cmath>

#include "laboratory/lab_layout.h"
#include "laboratory/lab_map.h"

namespace pendulums {

namespace L = lab_layout;

namespace {

// A bob is taken from this far away, in raster pixels across: about a fingertip on a phone.
constexpr double bobReach = 24;

struct Pixel {
  double x, y;
};

// Where the screen model puts a world point of the tower panel, before rounding.
Pixel pixelOf(const LabTowerWindow& window, double x, double y) {
  const double scaleX = (L::tower.right - L::tower.left) / (2 * window.halfWidth);
  const double scaleY = (L::tower.bottom - L::tower.top) / (2 * window.halfHeight);
  return Pixel{L::tower.left + (x + window.halfWidth) * scaleX,
               L::tower.top + (window.halfHeight - y) * scaleY};
}

Pixel worldOf(const LabTowerWindow& window, int px, int py) {
  const double scaleX = (L::tower.right - L::tower.left) / (2 * window.halfWidth);
  const double scaleY = (L::tower.bottom - L::tower.top) / (2 * window.halfHeight);
  return Pixel{(px - L::tower.left) / scaleX - window.halfWidth,
               window.halfHeight - (py - L::tower.top) / scaleY};
}

bool inBox(const L::Box& box, int x, int y) {
  return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

// The joint rod `rod` hangs from: the pivot for the first, else the bob below it.
Pixel jointBelow(const LabState& lab, int rod) {
  double x = 0, y = lab.params.y0 - lab.params.a * std::cos(lab.state.phase());
  for (int i = 0; i < rod; ++i) {
    x += std::sin(lab.state.theta(i));
    y += std::cos(lab.state.theta(i));
  }
  return Pixel{x, y};
}

void holdStill(LabState& lab) {
  for (int i = 0; i < chainLinks(lab.params); ++i) lab.state.omega(i) = 0;
}

void turnRodTowards(LabState& lab, int rod, int px, int py) {
  const Pixel to = worldOf(labTowerWindow(lab.params), px, py);
  const Pixel from = jointBelow(lab, rod);
  lab.state.theta(rod) = std::atan2(to.x - from.x, to.y - from.y);
  holdStill(lab);
}

}  // namespace

LabTowerWindow labTowerWindow(const ChainParams& params) {
  const double halfHeight = chainLinks(params) + 0.3;
  const double width = L::tower.right - L::tower.left + 1;
  const double height = L::tower.bottom - L::tower.top + 1;
  return LabTowerWindow{halfHeight * width / (height * L::pixelAspect), halfHeight};
}

bool labMapCellAt(int x, int y, int& column, int& row) {
  if (!inBox(L::map, x, y)) return false;
  column = (x - L::map.left) / L::mapCellWidth;
  row = (L::map.bottom - y) / L::mapCellHeight;
  return column < LabMap::columns && row < LabMap::rows;
}

int labBobAt(const LabState& lab, int x, int y) {
  if (!inBox(L::tower, x, y)) return -1;
  const LabTowerWindow window = labTowerWindow(lab.params);
  int nearest = -1;
  double best = bobReach * bobReach;
  for (int i = 0; i < chainLinks(lab.params); ++i) {
    const Pixel base = jointBelow(lab, i);
    const Pixel bob = pixelOf(window, base.x + std::sin(lab.state.theta(i)),
                              base.y + std::cos(lab.state.theta(i)));
    // Distances as the display shows them: a raster pixel is taller than it is wide.
    const double dx = bob.x - x, dy = (bob.y - y) * L::pixelAspect;
    const double d = dx * dx + dy * dy;
    if (d <= best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

LabChange applyLabPointer(LabState& lab, const PointerEvent& e) {
  switch (e.kind) {
    case PointerEvent::Kind::none:
      break;
    case PointerEvent::Kind::press: {
      lab.draggedRod = -1;
      int column = 0, row = 0;
      if (labMapCellAt(e.x, e.y, column, row)) {
        return setLabPoint(lab, LabMap::cellCentreA(row), LabMap::cellCentreW(column));
      }
      lab.draggedRod = labBobAt(lab, e.x, e.y);
      if (lab.draggedRod >= 0) holdStill(lab);
      break;
    }
    case PointerEvent::Kind::drag:
    case PointerEvent::Kind::release:
      if (lab.draggedRod < 0 || lab.draggedRod >= chainLinks(lab.params)) break;
      turnRodTowards(lab, lab.draggedRod, e.x, e.y);
      if (e.kind == PointerEvent::Kind::release) lab.draggedRod = -1;
      break;
  }
  return {};
}

}  // namespace pendulums
