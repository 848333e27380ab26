#pragma once

#include <string_view>

#include "laboratory/lab_actions.h"
#include "screen/key_press.h"

namespace pendulums {

// What a key does, by the key table (lab_key_table.h); none for a key it does not list.
LabCommand labCommandForKey(const KeyPress& key);

// A line of the key map as the screen and --help show it.
struct LabKeyText {
  char text[4 * 79 + 1] = {};  // 79 characters of up to four bytes each
};

// A text as such a line, cut at 79 characters.
LabKeyText labKeyText(std::string_view text);

// The one-line key map, 78 columns at most.
LabKeyText labKeyLine();

// The keys' help: its title, then a line or more for each row and the pointer, 76 columns at
// most; empty past the last. The help's first page (lab_help.h) and `pendulums --help`.
int labHelpLineCount();
LabKeyText labHelpLine(int i);

}  // namespace pendulums
