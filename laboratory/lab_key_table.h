#pragma once

#include <cstdint>
#include <span>

#include "laboratory/lab_actions.h"
#include "words/catalogue.h"

namespace pendulums {

// One thing the laboratory's keys do, with everything each view of the keys needs: the key
// switch, the help screen, the one-line key map, `pendulums --help`, and the page's buttons.
struct LabKeyRow {
  LabCommand command;
  // The characters that give it; for the scenes, scene K is the Kth.
  const char* characters = "";
  // A key without a character that gives it too, by its PC scan code; 0 for none.
  std::uint8_t scanCode = 0;
  // The page's button: its id, its place among the laboratory's controls (-1 for none; the
  // page's own controls fill the places the rows leave), and the keys it names for itself
  // (aria-keyshortcuts).
  const char* button = "";
  int place = -1;
  const char* buttonKeys = "";
  // Its words in the catalogue in force.
  Catalogue::KeyWords Catalogue::Keys::*words = nullptr;
};

// In the order the help tells them.
std::span<const LabKeyRow> labKeyRows();

const Catalogue::KeyWords& wordsOf(const LabKeyRow& row);

// The scan codes the laboratory reads.
inline constexpr std::uint8_t scanF1 = 59, scanLeft = 75, scanRight = 77;

}  // namespace pendulums
