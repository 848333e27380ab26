#pragma once

#include <array>
#include <cstddef>

#include "presentation/run_state.h"
#include "screen/screen.h"

namespace pendulums {

struct TextLine {
  int row;     // 1 to 25
  int column;  // 1 to 80
  int colour;  // 0 to 15
  const char* text;
};

// One text screen: where each line goes, with its words from the catalogue in force.
class TextScreen {
 public:
  static constexpr std::size_t capacity = 8;

  void add(const TextLine& line) {
    if (count_ < capacity) lines_[count_++] = line;
  }
  std::size_t size() const { return count_; }
  const TextLine& operator[](std::size_t i) const { return lines_[i]; }
  const TextLine* begin() const { return lines_.data(); }
  const TextLine* end() const { return lines_.data() + count_; }

 private:
  std::array<TextLine, capacity> lines_{};
  std::size_t count_ = 0;
};

TextScreen titleScreen();
TextScreen panel(int k);          // 0 to 9
TextScreen closingScreen(int n);  // 1 to 3

void printScreen(Screen& screen, const TextScreen& lines);

void showTitleScreen(Screen& screen, RunState& run);
void showPanel(Screen& screen, RunState& run, int k);
void showClosingScreens(Screen& screen, RunState& run);

}  // namespace pendulums
