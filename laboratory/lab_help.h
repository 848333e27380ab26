#pragma once

#include "laboratory/lab_keys.h"
#include "screen/key_press.h"

namespace pendulums {

// The help in pages: the keys and the pointer (lab_keys.h), then "reading the screen", then
// "why does it stay up?", each part on as many pages as its lines need. A page is its title on
// the help box's first row, up to labHelpRows lines, and on the last row how to turn it.
inline constexpr int labHelpRows = 18;

int labHelpPageCount();
LabKeyText labHelpPageTitle(int page);
// Line i of the page, 76 columns at most; empty past its last.
int labHelpPageLineCount(int page);
LabKeyText labHelpPageLine(int page, int i);
LabKeyText labHelpPageFooter(int page);

// What a key does in the help: ? F1 Space Page Down and Right turn to the next page, Page Up and
// Left to the one before; any other key leaves, and so does the next page after the last.
enum class LabHelpTurn { none, next, previous, leave };
LabHelpTurn labHelpTurnForKey(const KeyPress& key);

// The page a turn leads to from `page`, or -1 when it leaves the help.
int labHelpPageAfter(int page, LabHelpTurn turn);

}  // namespace pendulums
