#pragma once

#include "laboratory/lab_actions.h"
#include "laboratory/lab_state.h"
#include "screen/pointer.h"

namespace pendulums {

// The tower panel's world window: square units on the 4:3 display, the pivot in the middle,
// room for the chain hanging down as well as standing up.
struct LabTowerWindow {
  double halfWidth = 1, halfHeight = 1;
};
LabTowerWindow labTowerWindow(const ChainParams& params);

// The map's cell under a raster pixel, false off the map; column 0 is the least w, row 0 the
// least a.
bool labMapCellAt(int x, int y, int& column, int& row);

// The rod whose bob is nearest the raster pixel, within a fingertip's reach; -1 for none.
int labBobAt(const LabState& lab, int x, int y);

// What a pointer event does: a press on the map moves (a, w) to its cell's centre; a press on a
// bob takes its rod, each drag turns that rod towards the pointer while the chain holds still
// and at rest, and the release lets it go from rest where it was left.
LabChange applyLabPointer(LabState& lab, const PointerEvent& e);

}  // namespace pendulums
