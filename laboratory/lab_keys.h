#pragma once

#include "laboratory/lab_actions.h"
#include "screen/key_press.h"

namespace pendulums {

// The action a key stands for, and the scene number for the digits.
struct LabKeyAction {
  LabAction action = LabAction::none;
  int scene = 0;
};

LabKeyAction labActionForKey(const KeyPress& key);

// The key map as the screen and --help show it: one line of 78 columns at most, and the full
// help's line i, 76 columns at most, null past the last.
const char* labKeyLine();
const char* labHelpLine(int i);
inline constexpr int labHelpLineCount = 20;

}  // namespace pendulums
