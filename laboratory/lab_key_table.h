#pragma once

#include <cstdint>
#include <span>

#include "laboratory/lab_actions.h"
#include "story/key_button.h"

namespace pendulums {

// One thing the laboratory's keys do, with everything each view of the keys needs: the key
// switch, the help screen, the one-line key map, `pendulums --help`, and the page's buttons.
struct LabKeyRow {
  LabCommand command;
  // The characters that give it; for the scenes, scene K is the Kth.
  const char* characters = "";
  // A key without a character that gives it too, by its PC scan code; 0 for none.
  std::uint8_t scanCode = 0;
  // Its button and words; the page's own controls fill the places the rows leave.
  KeyButton button;
};

// In the order the help tells them.
std::span<const LabKeyRow> labKeyRows();

// The scan codes the laboratory reads.
inline constexpr std::uint8_t scanF1 = 59, scanLeft = 75, scanRight = 77;

}  // namespace pendulums
