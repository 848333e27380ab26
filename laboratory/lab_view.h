#pragma once

#include <cstddef>

#include "laboratory/fit_number.h"
#include "laboratory/lab_angle_trace.h"
#include "laboratory/lab_compare.h"
#include "laboratory/lab_map.h"
#include "laboratory/lab_portrait.h"
#include "laboratory/lab_state.h"
#include "screen/screen.h"
#include "screen/text_rooms.h"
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
// The key band afresh with one line in it: the key line, or a host's line in its place, cut to
// labKeyBandWidth characters.
inline constexpr int labKeyBandWidth = 78;
void drawLabKeyBand(Screen& screen, const char* text, int colour);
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
  char text[96];  // room for the width's characters at up to four bytes each
  int colour;
};
inline constexpr int labReadoutLines = 9;
void formatLabReadout(const LabState& lab, LabReadoutLine (&lines)[labReadoutLines]);
// How a physical value of the readout and the map's labels is written: three significant
// digits, trailing zeros kept (8.00, 78.0, 623), as %.Nf.
NumberStyle physicalStyle(double value);
void drawLabHelp(Screen& screen);
// The help's page, 0 the first (lab_help.h), over the panels.
void drawLabHelp(Screen& screen, int page);

// The portrait's title and its axes' lines for rod `rod` (0 the first) at the scale it shows,
// and the trace's scale line for its half range, as the screen prints them: each within its
// room, up to lab_layout::labelsLastColumn.
struct LabPortraitLabels {
  char title[96], across[96], up[128];
};
void formatLabPortraitLabels(int rod, const LabPortraitScale& shown, LabPortraitLabels& out);
void formatLabTraceScale(double halfRange, char* out, std::size_t size);

// The map's labels in physical units for the rods' length now: the millimetres of its a labels
// (0.12 and 0.06) and the hertz of its w labels (0, 40, 80, 120, 160), each fitted to its room.
struct LabMapUnitLabels {
  char aHigh[16], aMiddle[16];
  char hertz[5][16];
};
LabMapUnitLabels labMapUnitLabels(const LabUnits& units);

// Text at a cell of its room's row in a colour, cut at the room's last column; the laboratory's
// one way of printing. The room is told to a test that listens (screen/text_rooms.h).
void printAt(Screen& screen, int column, int colour, const char* text, const TextRoom& room);

}  // namespace pendulums
