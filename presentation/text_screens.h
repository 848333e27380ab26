#pragma once

#include <span>

#include "presentation/run_state.h"
#include "screen/screen.h"

namespace pendulums {

struct TextLine {
  int row;     // 1 to 25
  int column;  // 1 to 80
  int colour;  // 0 to 15
  const char* text;
};

using TextScreen = std::span<const TextLine>;

TextScreen titleScreen();
TextScreen panel(int k);          // 0 to 9
TextScreen closingScreen(int n);  // 1 to 3

void printScreen(Screen& screen, TextScreen lines);

void showTitleScreen(Screen& screen, RunState& run);
void showPanel(Screen& screen, RunState& run, int k);
void showClosingScreens(Screen& screen, RunState& run);

}  // namespace pendulums
