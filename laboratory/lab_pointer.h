#pragma once

#include "laboratory/lab_actions.h"
#include "laboratory/lab_state.h"
#include "laboratory/lab_tower_window.h"
#include "screen/pointer.h"

namespace pendulums {

// The single view's tower window: the whole of the tower panel's drawing area.
LabTowerWindow labTowerWindow(const ChainParams& params);

// The map's cell under a raster pixel, false off the map; column 0 is the least w, row 0 the
// least a.
bool labMapCellAt(int x, int y, int& column, int& row);

// The rod whose bob, drawn in the window, is nearest the raster pixel, within a fingertip's
// reach; -1 for none or a pixel outside the window's box.
int labBobAt(const LabState& lab, const LabTowerWindow& window, int x, int y);
int labBobAt(const LabState& lab, int x, int y);

// What a pointer event does: a press on the map moves (a, w) to its cell's centre; a press on a
// bob takes its rod, each drag turns that rod towards the pointer while the chain holds still
// and at rest, and the release lets it go from rest where it was left. The tower is drawn in
// `window`.
LabChange applyLabPointer(LabState& lab, const LabTowerWindow& window, const PointerEvent& e);
LabChange applyLabPointer(LabState& lab, const PointerEvent& e);

}  // namespace pendulums
