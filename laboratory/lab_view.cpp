/*
 * Paints the laboratory's screen and composes the readout's text. A refresh draws either the help
 * or the panels, each box filled before its contents. The readout is made in two steps: its lines
 * are first formatted, with numbers shortened to what the wording leaves them, and then printed.
 * Text here goes to the screen through one routine, which reports it to the room check and cuts it
 * to its room.
 */
#include "laboratory/lab_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "laboratory/fit_number.h"
#include "laboratory/lab_help.h"
#include "laboratory/lab_keys.h"
#include "laboratory/lab_layout.h"
#include "laboratory/lab_pointer.h"
#include "laboratory/lab_tower.h"
#include "laboratory/tower_pose.h"
#include "screen/palette.h"
#include "screen/utf8.h"
#include "words/catalogue.h"

namespace pendulums {

namespace L = lab_layout;

namespace {

void setBox(Screen& screen, const L::Box& box, int fill, int frame) {
  screen.setViewport(box.left, box.top, box.right, box.bottom, fill, frame);
}

}  // namespace

void printAt(Screen& screen, int column, int colour, const char* text, const TextRoom& room) {
  // Reported before the cut, so that a listener sees the full text and can tell that it was too
  // long.
  reportTextRoom(text, column, room);
  // What runs past the room is cut rather than wrapped onto the next row; every English text
  // fits, so this only ever shortens a translation the fit test refuses.
  char shown[4 * Screen::textColumns + 1];
  const std::string_view whole(text);
  // Both ends of the room count: columns 2 to 79 give 78 cells. A column past the room gives 0 and
  // prints an empty line. The limit is taken in cells and turned into bytes, since a character may
  // take several, and one byte is kept for the closing zero.
  const std::size_t n =
      std::min(bytesOfCells(whole, std::max(0, room.lastColumn - column + 1)), sizeof shown - 1);
  whole.copy(shown, n);
  shown[n] = 0;
  screen.setTextColor(colour);
  screen.locate(room.row, column);
  screen.printLine(shown);
}

void drawLabBackground(Screen& screen) {
  screen.setMode();
  screen.paint(PointF{1, 1}, lightBlue);
  printAt(screen, 2, white, words().lab.title, {L::titleRow, 2, L::lastColumn, "title"});
  drawLabKeyBand(screen, labKeyLine().text, lightCyan);
}

void drawLabKeyBand(Screen& screen, const char* text, int colour) {
  setBox(screen, L::keyBand, black, yellow);
  printAt(screen, 2, colour, text, {L::keyRow, 2, 1 + labKeyBandWidth, "key band"});
}

void drawLabRefresh(Screen& screen, const LabPicture& picture) {
  if (picture.lab.helpShown) {
    drawLabHelp(screen, picture.lab.helpPage);
    return;
  }
  drawLabTowerPanel(screen, picture);
  // This fill has to come before the panels below, as it would paint over whatever of them lies in
  // the box.
  setBox(screen, L::side, black, yellow);
  drawLabMap(screen, picture);
  drawLabPortrait(screen, picture);
  drawLabAngleTrace(screen, picture);
  // The readout has room for one tower, so it gets the chosen one, while the other panels take the
  // whole picture.
  drawLabReadout(screen, chosenTower(picture.lab, picture.compare));
}

void drawLabHelp(Screen& screen, int page) {
  setBox(screen, L::help, black, yellow);
  auto room = [](int row) { return TextRoom{row, L::helpColumn, L::lastColumn, "help"}; };
  printAt(screen, L::helpColumn, yellow, labHelpPageTitle(page).text, room(L::helpTitleRow));
  const int lines = labHelpPageLineCount(page);
  for (int i = 0; i < lines; ++i) {
    printAt(screen, L::helpColumn, white, labHelpPageLine(page, i).text,
            room(L::helpTitleRow + 1 + i));
  }
  // The footer's row counts from labHelpRows and not from this page's lines, so it stays in place
  // on a short page.
  printAt(screen, L::helpColumn, lightCyan, labHelpPageFooter(page).text,
          room(L::helpTitleRow + 1 + labHelpRows));
}

namespace {

// The readout's numbers: a and w as %.4g, c and L as %.3g and %.4g, t and its seconds as %.2f
// and the multiplier as %.4f, each in what its line leaves it; a physical value with three
// significant digits (physicalStyle).
constexpr NumberStyle aStyle{'g', 4}, cStyle{'g', 3}, tStyle{'f', 2}, modulusStyle{'f', 4};

// The room a line's numbers share: the width less the line's own text (its %s empty).
int roomLeft(const char* filledWithNothing) {
  return L::readoutWidth - cellsOf(filledWithNothing);
}

void fitOne(LabReadoutLine& line, const char* format, double value, NumberStyle style) {
  char empty[sizeof line.text], number[sizeof line.text];
  std::snprintf(empty, sizeof empty, format, "");
  fitNumber(number, sizeof number, value, roomLeft(empty), style);
  std::snprintf(line.text, sizeof line.text, format, number);
}

// Two numbers in `room`: each as its style writes it when both fit so, else each in half of it.
struct NumberPair {
  char first[48], second[48];
};

NumberPair fitPair(int room, double first, NumberStyle firstStyle, double second,
                   NumberStyle secondStyle) {
  NumberPair pair;
  const int firstLength = fitNumber(pair.first, sizeof pair.first, first, room, firstStyle);
  const int secondLength = fitNumber(pair.second, sizeof pair.second, second, room, secondStyle);
  // Each number was first offered the whole room, so the two may fit singly but not together. In a
  // room of 15, lengths 9 and 8 make 17, and both are fitted again, to 7 and 8; the second gets
  // the odd character.
  if (firstLength + secondLength > room) {
    fitNumber(pair.first, sizeof pair.first, first, room / 2, firstStyle);
    fitNumber(pair.second, sizeof pair.second, second, room - room / 2, secondStyle);
  }
  return pair;
}

// "MODEL = PHYSICAL UNIT" for a format with the two numbers' %s.
void fitValueAndUnits(LabReadoutLine& line, const char* format, double model, NumberStyle style,
                      double physical) {
  char empty[sizeof line.text];
  std::snprintf(empty, sizeof empty, format, "", "");
  const NumberPair pair = fitPair(roomLeft(empty), model, style, physical, physicalStyle(physical));
  std::snprintf(line.text, sizeof line.text, format, pair.first, pair.second);
}

}  // namespace

NumberStyle physicalStyle(double value) {
  const double size = std::fabs(value);
  // Zero, NaN and infinity leave here, before the logarithm; the negated test is what catches NaN.
  if (!(size > 0) || !std::isfinite(size)) return NumberStyle{'f', 0};
  // The power of ten of the leading digit sets the decimals: 8 has power 0 and gets two, 78 gets
  // one, 623 none, and 0.05 has power -2 and gets four. The result is then held to 0 to 9, so 5000
  // gets none rather than -1.
  const int decimals = 2 - static_cast<int>(std::floor(std::log10(size)));
  return NumberStyle{'f', decimals < 0 ? 0 : (decimals > 9 ? 9 : decimals)};
}

// Each block fills lines[i] and steps i on; the pose takes the last line without a step. A line
// added here needs labReadoutLines raised with it.
void formatLabReadout(const LabState& lab, LabReadoutLine (&lines)[labReadoutLines]) {
  const Catalogue::Laboratory& w = words().lab;
  const ChainParams& p = lab.params;
  const LabUnits& units = lab.units;
  int i = 0;
  fitValueAndUnits(lines[i], w.amplitudeFormat, p.a, aStyle, units.millimetres(p.a));
  lines[i++].colour = white;
  fitValueAndUnits(lines[i], w.driveFormat, p.w, aStyle, units.hertz(p.w));
  lines[i++].colour = white;
  {
    char empty[sizeof lines[i].text];
    // The number of links is filled in even when measuring, because its digits take room too.
    std::snprintf(empty, sizeof empty, w.dampingFormat, "", "", chainLinks(p));
    const double perSecond = units.perSecond(p.c);
    const NumberPair pair =
        fitPair(roomLeft(empty), p.c, cStyle, perSecond, physicalStyle(perSecond));
    std::snprintf(lines[i].text, sizeof lines[i].text, w.dampingFormat, pair.first, pair.second,
                  chainLinks(p));
    lines[i++].colour = white;
  }
  {
    char empty[sizeof lines[i].text];
    std::snprintf(empty, sizeof empty, w.timeFormat, "", "");
    const NumberPair pair =
        fitPair(roomLeft(empty), lab.state.t(), tStyle, units.seconds(lab.state.t()), tStyle);
    std::snprintf(lines[i].text, sizeof lines[i].text, w.timeFormat, pair.first, pair.second);
    lines[i++].colour = white;
  }
  {
    const int level = lab.speedLevel;
    const char* format = level >= 0 ? w.paceFormat : w.slowPaceFormat;
    // Level 2 gives 4 and level -3 gives 8 with the slow wording, so the multiple shown is never a
    // fraction.
    const int multiple = level >= 0 ? 1 << level : 1 << -level;
    char empty[sizeof lines[i].text], length[sizeof lines[i].text];
    std::snprintf(empty, sizeof empty, format, multiple, "");
    fitNumber(length, sizeof length, units.rodCentimetres, roomLeft(empty), aStyle);
    std::snprintf(lines[i].text, sizeof lines[i].text, format, multiple, length);
    lines[i++].colour = white;
  }
  // The order decides what is told: a paused run reads as paused even if it was also lost. A
  // negative lostAt means not lost.
  if (lab.paused && lab.stoppedAtTime) {
    fitOne(lines[i], w.pausedAtFormat, lab.stopAt, tStyle);
    lines[i++].colour = yellow;
  } else if (lab.paused) {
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
  lines[i++].colour = white;
  // Whether the tower is up now, beside whether the upright state is stable: a knocked tower
  // can hang under a stable verdict.
  switch (towerPose(lab.state, p)) {
    case TowerPose::up:
      std::snprintf(lines[i].text, sizeof lines[i].text, "%s", w.towerUp);
      lines[i].colour = lightGreen;
      break;
    case TowerPose::swinging:
      std::snprintf(lines[i].text, sizeof lines[i].text, "%s", w.towerSwinging);
      lines[i].colour = yellow;
      break;
    case TowerPose::fallen:
      std::snprintf(lines[i].text, sizeof lines[i].text, "%s", w.towerFallen);
      lines[i].colour = lightRed;
      break;
  }
}

void drawLabReadout(Screen& screen, const LabState& lab) {
  LabReadoutLine lines[labReadoutLines];
  // The array starts uninitialised, so the formatting has to set both text and colour for every
  // line.
  formatLabReadout(lab, lines);
  for (int i = 0; i < labReadoutLines; ++i) {
    printAt(
        screen, L::readoutColumn, lines[i].colour, lines[i].text,
        {L::readoutRow + i, L::readoutColumn, L::readoutColumn + L::readoutWidth - 1, "readout"});
  }
}

}  // namespace pendulums
