#pragma once

#include "laboratory/lab_angle_trace.h"
#include "laboratory/lab_compare.h"
#include "laboratory/lab_map.h"
#include "laboratory/lab_portrait.h"
#include "laboratory/lab_state.h"
#include "screen/screen.h"
#include "sim/chain_floquet.h"

namespace pendulums {

// What one refresh of the laboratory shows, all of it drawn afresh.
struct LabPicture {
  const LabState& lab;
  const LabMap& map;
  const LabPortrait& portrait;
  const LabAngleTrace& trace;
  const ChainClassicalBand& band;
  const LabCompare& compare;
};

// The surround, the title and the key line, once at start-up and after the help.
void drawLabBackground(Screen& screen);
// The tower, the map, the portrait, the angles' trace and the readout; or the help in their place.
void drawLabRefresh(Screen& screen, const LabPicture& picture);

// The panels, each in lab_*_view.cpp; the tower in its panel, drawn nowhere else: the single
// view's, with its title and the scene's line, or the compare view's two halves.
void drawLabTower(Screen& screen, const LabState& lab);
void drawLabTowerPanel(Screen& screen, const LabPicture& picture);
// On the map, in its world window: a cursor at each tower's a and w, the first's a +, the
// second's an x.
void drawLabMapCursors(Screen& screen, const LabPicture& picture);
void drawLabMap(Screen& screen, const LabPicture& picture);
void drawLabPortrait(Screen& screen, const LabPicture& picture);
void drawLabAngleTrace(Screen& screen, const LabPicture& picture);
void drawLabReadout(Screen& screen, const LabState& lab);

// The readout's lines from the top, each within lab_layout::readoutWidth characters.
struct LabReadoutLine {
  char text[48];
  int colour;
};
inline constexpr int labReadoutLines = 7;
void formatLabReadout(const LabState& lab, LabReadoutLine (&lines)[labReadoutLines]);
void drawLabHelp(Screen& screen);

// Text at a cell in a colour; the laboratory's one way of printing.
void printAt(Screen& screen, int row, int column, int colour, const char* text);

}  // namespace pendulums
