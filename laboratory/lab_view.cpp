#include "laboratory/lab_view.h"

#include <cmath>
#include <cstdio>

#include "laboratory/lab_keys.h"
#include "laboratory/lab_layout.h"
#include "laboratory/lab_pointer.h"
#include "laboratory/lab_tower.h"
#include "screen/palette.h"
#include "words/catalogue.h"

namespace pendulums {

namespace L = lab_layout;

namespace {

void setBox(Screen& screen, const L::Box& box, int fill, int frame) {
  screen.setViewport(box.left, box.top, box.right, box.bottom, fill, frame);
}

void drawTower(Screen& screen, const LabState& lab) {
  setBox(screen, L::tower, black, yellow);
  const LabTowerWindow window = labTowerWindow(lab.params);
  screen.setWorldWindow(
      static_cast<float>(-window.halfWidth), static_cast<float>(-window.halfHeight),
      static_cast<float>(window.halfWidth), static_cast<float>(window.halfHeight));
  drawChainTower(screen, lab.state, lab.params);
}

}  // namespace

void printAt(Screen& screen, int row, int column, int colour, const char* text) {
  screen.setTextColor(colour);
  screen.locate(row, column);
  screen.printLine(text);
}

void drawLabBackground(Screen& screen) {
  screen.setMode();
  screen.paint(PointF{1, 1}, lightBlue);
  printAt(screen, L::titleRow, 2, white, words().lab.title);
  setBox(screen, L::keyBand, black, yellow);
  printAt(screen, L::keyRow, 2, lightCyan, labKeyLine().text);
}

void drawLabRefresh(Screen& screen, const LabPicture& picture) {
  if (picture.lab.helpShown) {
    drawLabHelp(screen);
    return;
  }
  drawTower(screen, picture.lab);
  setBox(screen, L::side, black, yellow);
  drawLabMap(screen, picture);
  drawLabPortrait(screen, picture);
  drawLabAngleTrace(screen, picture);
  drawLabReadout(screen, picture.lab);
}

void drawLabHelp(Screen& screen) {
  setBox(screen, L::help, black, yellow);
  const int lines = labHelpLineCount();
  for (int i = 0; i < lines; ++i) {
    printAt(screen, 2 + i, 4, i == 0 ? yellow : white, labHelpLine(i).text);
  }
}

void drawLabReadout(Screen& screen, const LabState& lab) {
  const Catalogue::Laboratory& w = words().lab;
  char line[40];
  int row = L::readoutRow;
  const int col = L::readoutColumn;
  std::snprintf(line, sizeof line, w.vibrationFormat, lab.params.a, lab.params.w);
  printAt(screen, row++, col, white, line);
  std::snprintf(line, sizeof line, w.linksFormat, lab.params.c, chainLinks(lab.params));
  printAt(screen, row++, col, white, line);
  const int level = lab.speedLevel;
  if (level >= 0) {
    std::snprintf(line, sizeof line, w.speedFormat, 1 << level);
  } else {
    std::snprintf(line, sizeof line, w.slowSpeedFormat, 1 << -level);
  }
  printAt(screen, row++, col, white, line);
  std::snprintf(line, sizeof line, w.timeFormat, lab.state.t());
  printAt(screen, row++, col, white, line);
  printAt(screen, row++, col, lab.paused ? yellow : lightGreen, lab.paused ? w.paused : w.running);
  const bool stable = lab.verdict.stable;
  printAt(screen, row++, col, stable ? lightGreen : lightRed, stable ? w.stable : w.unstable);
  if (std::isfinite(lab.verdict.maxModulus)) {
    std::snprintf(line, sizeof line, w.largestMultiplierFormat, lab.verdict.maxModulus);
    printAt(screen, row++, col, white, line);
  } else {
    printAt(screen, row++, col, white,
            lab.verdict.maxModulus > 0 ? w.largestMultiplierInfinite : w.largestMultiplierNone);
  }
}

}  // namespace pendulums
