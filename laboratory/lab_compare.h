#pragma once

#include "laboratory/lab_actions.h"
#include "laboratory/lab_settings.h"
#include "laboratory/lab_state.h"
#include "screen/pointer.h"

namespace pendulums {

// The compare view: a second tower beside the first, of the same links and damping and from the
// same start, with a pivot of its own a and w (by default still: a = 0 at the first's w). It is
// made with the laboratory and kept while the view is off, stepped only while it is on.
struct LabCompare {
  bool on = false;
  int chosen = 0;  // the tower the a, w keys and a tap on the map set: 0 the first, 1 the second
  // The second tower's w was set for itself (given, keyed or tapped); until then it takes the
  // first's whenever the view starts or a scene is loaded.
  bool wOwn = false;
  LabState second;
};

// The second tower of a start, beside the first tower made from it.
void makeLabCompare(LabCompare& compare, const LabStart& start, const LabState& first);

// What a command does with the compare view on: the view's own keys (t, o) switch it and choose
// the tower; a and w go to the chosen tower; pause, step, speed, knocks, reset, links, scenes and
// damping to both. With the view off, t turns it on and the rest is the first tower's alone.
// Turning the view on sets both towers up again from the start's tilt at rest, t = 0, so that
// they go on side by side from one state; a scene loads both, the second with a = 0 and the
// scene's w unless its w is its own. The change returned is the first tower's.
LabChange applyLabCompareCommand(LabState& first, LabCompare& compare, const LabCommand& command);

// A pointer event with the view on: a tap on the map sets the chosen tower's a and w, a bob of
// either half is dragged as in the single view.
void applyLabComparePointer(LabState& first, LabCompare& compare, const PointerEvent& e);

// The tower the readout and the keys follow.
inline const LabState& chosenTower(const LabState& first, const LabCompare& compare) {
  return compare.on && compare.chosen == 1 ? compare.second : first;
}

// Before the second tower's steps: what both share and the first holds (pause, speed).
void shareLabControls(const LabState& first, LabState& second);

}  // namespace pendulums
