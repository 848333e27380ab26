#include "laboratory/lab_view.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "laboratory/fit_number.h"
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
  drawLabTowerPanel(screen, picture);
  setBox(screen, L::side, black, yellow);
  drawLabMap(screen, picture);
  drawLabPortrait(screen, picture);
  drawLabAngleTrace(screen, picture);
  drawLabReadout(screen, chosenTower(picture.lab, picture.compare));
}

void drawLabHelp(Screen& screen) {
  setBox(screen, L::help, black, yellow);
  const int lines = labHelpLineCount();
  for (int i = 0; i < lines; ++i) {
    printAt(screen, 2 + i, 4, i == 0 ? yellow : white, labHelpLine(i).text);
  }
}

namespace {

// The readout's numbers: a and w as %.4g, c as %.3g, t as %.2f and the multiplier as %.4f, each
// in what its line leaves it.
constexpr NumberStyle aStyle{'g', 4}, cStyle{'g', 3}, tStyle{'f', 2}, modulusStyle{'f', 4};

// The room a line's numbers share: the width less the line's own text (its %s empty).
int roomLeft(const char* filledWithNothing) {
  return L::readoutWidth - static_cast<int>(std::strlen(filledWithNothing));
}

void fitOne(LabReadoutLine& line, const char* format, double value, NumberStyle style) {
  char empty[sizeof line.text], number[sizeof line.text];
  std::snprintf(empty, sizeof empty, format, "");
  fitNumber(number, sizeof number, value, roomLeft(empty), style);
  std::snprintf(line.text, sizeof line.text, format, number);
}

}  // namespace

void formatLabReadout(const LabState& lab, LabReadoutLine (&lines)[labReadoutLines]) {
  const Catalogue::Laboratory& w = words().lab;
  const ChainParams& p = lab.params;
  int i = 0;
  {
    // a and w each as their style writes them when both fit so, else each in half the room.
    char empty[48], a[48], wText[48];
    std::snprintf(empty, sizeof empty, w.vibrationFormat, "", "");
    const int room = roomLeft(empty);
    const int aLength = fitNumber(a, sizeof a, p.a, room, aStyle);
    const int wLength = fitNumber(wText, sizeof wText, p.w, room, aStyle);
    if (aLength + wLength > room) {
      fitNumber(a, sizeof a, p.a, room / 2, aStyle);
      fitNumber(wText, sizeof wText, p.w, room - room / 2, aStyle);
    }
    std::snprintf(lines[i].text, sizeof lines[i].text, w.vibrationFormat, a, wText);
    lines[i++].colour = white;
  }
  {
    char empty[48], c[48];
    std::snprintf(empty, sizeof empty, w.linksFormat, "", chainLinks(p));
    fitNumber(c, sizeof c, p.c, roomLeft(empty), cStyle);
    std::snprintf(lines[i].text, sizeof lines[i].text, w.linksFormat, c, chainLinks(p));
    lines[i++].colour = white;
  }
  const int level = lab.speedLevel;
  if (level >= 0) {
    std::snprintf(lines[i].text, sizeof lines[i].text, w.speedFormat, 1 << level);
  } else {
    std::snprintf(lines[i].text, sizeof lines[i].text, w.slowSpeedFormat, 1 << -level);
  }
  lines[i++].colour = white;
  fitOne(lines[i], w.timeFormat, lab.state.t(), tStyle);
  lines[i++].colour = white;
  if (lab.paused) {
    std::snprintf(lines[i].text, sizeof lines[i].text, "%s", w.paused);
    lines[i++].colour = yellow;
  } else if (lab.lostAt >= 0) {
    fitOne(lines[i], w.lostFormat, lab.lostAt, tStyle);
    lines[i++].colour = lightRed;
  } else {
    std::snprintf(lines[i].text, sizeof lines[i].text, "%s", w.running);
    lines[i++].colour = lightGreen;
  }
  const bool stable = lab.verdict.stable;
  std::snprintf(lines[i].text, sizeof lines[i].text, "%s", stable ? w.stable : w.unstable);
  lines[i++].colour = stable ? lightGreen : lightRed;
  const double m = lab.verdict.maxModulus;
  if (std::isfinite(m)) {
    fitOne(lines[i], w.largestMultiplierFormat, m, modulusStyle);
  } else {
    std::snprintf(lines[i].text, sizeof lines[i].text, "%s",
                  m > 0 ? w.largestMultiplierInfinite : w.largestMultiplierNone);
  }
  lines[i].colour = white;
}

void drawLabReadout(Screen& screen, const LabState& lab) {
  LabReadoutLine lines[labReadoutLines];
  formatLabReadout(lab, lines);
  for (int i = 0; i < labReadoutLines; ++i) {
    printAt(screen, L::readoutRow + i, L::readoutColumn, lines[i].colour, lines[i].text);
  }
}

}  // namespace pendulums
