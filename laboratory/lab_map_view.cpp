#include <cmath>
#include <cstdio>
#include <cstring>

#include "laboratory/fit_number.h"
#include "laboratory/lab_layout.h"
#include "laboratory/lab_view.h"
#include "screen/palette.h"
#include "screen/utf8.h"
#include "story/scene_table.h"
#include "story/stability_scheme.h"
#include "words/catalogue.h"

namespace pendulums {

namespace L = lab_layout;

namespace {

// The w labels' values and where each starts. Under each its frequency in at most its room:
// four columns, 80's ending a column before "Hz" (which stands a column past where w names its
// own row), the last's ending at the side panel's edge.
constexpr int wTicks = 5;
constexpr double wTickValues[wTicks] = {0, 40, 80, 120, 160};
constexpr int wTickColumns[wTicks] = {38, 47, 57, 67, 77};
constexpr int hertzRooms[wTicks] = {4, 4, 4, 4, 3};
constexpr int hertzNameColumn = 62;
// Each w label's room: up to a column before the next one's, the last's to the panel's edge.
constexpr int wLabelLast[wTicks] = {45, 55, 65, 75, L::lastColumn};
// The legend's words, each up to a column before the next.
constexpr int legendColumns[] = {38, 45, 54, 64, 73};
constexpr int legendLast[] = {43, 52, 62, 71, L::lastColumn};
// The found share stands at the title row's end, the title before it.
constexpr int foundColumn = 75;
// The a labels end in column 36, a column clear of the map's frame.
constexpr int aLabelWidth = 4;
constexpr NumberStyle unitLabelStyle{'g', 3};

TextRoom aRoom(int row) {
  return {row, L::mapLabelColumn, L::mapLabelColumn + aLabelWidth - 1, "map's a labels"};
}

// Beside the map, ending where its a labels end.
void printRightAligned(Screen& screen, int row, int colour, const char* text) {
  printAt(screen, L::mapLabelColumn + aLabelWidth - cellsOf(text), colour, text, aRoom(row));
}

namespace scheme = stability_scheme;

int cellColour(LabMap::Cell cell) {
  switch (cell) {
    case LabMap::Cell::stable:
      return scheme::stable;
    case LabMap::Cell::unstable:
      return scheme::unstable;
    case LabMap::Cell::unknown:
      break;
  }
  return scheme::unknown;
}

PointF at(double w, double a) {
  return PointF{static_cast<float>(w), static_cast<float>(a)};
}

void drawCells(Screen& screen, const LabMap& map) {
  for (int row = 0; row < LabMap::rows; ++row) {
    const int bottom = L::map.bottom - row * L::mapCellHeight;
    for (int column = 0; column < LabMap::columns; ++column) {
      const int left = L::map.left + column * L::mapCellWidth;
      screen.setViewport(left, bottom - L::mapCellHeight + 1, left + L::mapCellWidth - 1, bottom,
                         cellColour(map.shown(column, row)), Screen::noColour);
    }
  }
}

// The classical estimate: above the curve a = sqrt(2) / (w omegaMin), below the line
// a = 0.45402 / omegaMax^2.
void drawBand(Screen& screen, const ChainClassicalBand& band) {
  if (!(band.omegaMin > 0) || !std::isfinite(band.omegaMax)) return;
  const double upper = band.upperA();
  screen.drawLine(at(LabMap::wLeast, upper), at(LabMap::wMost, upper), scheme::classical);
  const double wStep = LabMap::cellW / 2;
  for (double w = wStep; w < LabMap::wMost; w += wStep) {
    const double a0 = band.lowerA(w), a1 = band.lowerA(w + wStep);
    if (a0 > 2 * LabMap::aMost) continue;
    screen.drawLine(at(w, a0), at(w + wStep, a1), scheme::classical);
  }
}

void drawScenes(Screen& screen) {
  for (const Scene& scene : sceneTable) {
    screen.drawCircle(at(scene.w, scene.a), static_cast<float>(LabMap::cellW * 0.4), scheme::scene);
  }
}

void drawLabels(Screen& screen, const LabPicture& picture) {
  const Catalogue::Laboratory& w = words().lab;
  char line[192];
  const int links = chainLinks(picture.lab.params);
  std::snprintf(line, sizeof line, links == 1 ? w.mapTitleOneLinkFormat : w.mapTitleFormat, links,
                picture.lab.params.c);
  printAt(screen, L::mapLabelColumn, white, line,
          {L::mapTitleRow, L::mapLabelColumn, foundColumn - 1, "map title"});
  if (!picture.map.complete()) {
    std::snprintf(line, sizeof line, w.mapFoundFormat,
                  picture.map.found() * 100 / (LabMap::columns * LabMap::rows));
    printAt(screen, foundColumn, lightGrey, line,
            {L::mapTitleRow, foundColumn, L::lastColumn, "map found"});
  }
  printAt(screen, L::mapLabelColumn, lightGrey, w.aHigh, aRoom(L::aHighRow));
  printAt(screen, L::mapLabelColumn, lightGrey, w.aName, aRoom(L::aNameRow));
  printAt(screen, L::mapLabelColumn, lightGrey, w.aMiddle, aRoom(L::aMiddleRow));
  printAt(screen, L::mapLabelColumn + 3, lightGrey, w.aZero, aRoom(L::aZeroRow));
  const char* const wLabels[wTicks] = {w.wZero, w.w40, w.w80AndName, w.w120, w.w160};
  for (int i = 0; i < wTicks; ++i) {
    printAt(screen, wTickColumns[i], lightGrey, wLabels[i],
            {L::wLabelRow, wTickColumns[i], wLabelLast[i], "map's w labels"});
  }
  // The same in millimetres and hertz for the rods' length now, each under its label.
  const LabMapUnitLabels units = labMapUnitLabels(picture.lab.units);
  printRightAligned(screen, L::aHighRow + 1, darkGrey, units.aHigh);
  printRightAligned(screen, L::aMiddleRow + 1, darkGrey, units.aMiddle);
  printRightAligned(screen, L::aMiddleRow + 2, darkGrey, w.millimetresName);
  for (int i = 0; i < wTicks; ++i) {
    printAt(screen, wTickColumns[i], darkGrey, units.hertz[i],
            {L::hertzRow, wTickColumns[i], wTickColumns[i] + hertzRooms[i] - 1, "map's hertz"});
  }
  printAt(screen, hertzNameColumn, darkGrey, w.hertzName,
          {L::hertzRow, hertzNameColumn, wTickColumns[3] - 2, "map's hertz"});
  const char* const legend[] = {w.legendStable, w.legendUnstable, w.legendClassical, w.legendScenes,
                                w.legendNow};
  const int legendColours[] = {scheme::stable, scheme::unstableWord, scheme::classical,
                               scheme::scene, white};
  for (std::size_t i = 0; i < std::size(legend); ++i) {
    printAt(screen, legendColumns[i], legendColours[i], legend[i],
            {L::legendRow, legendColumns[i], legendLast[i], "map legend"});
  }
}

}  // namespace

LabMapUnitLabels labMapUnitLabels(const LabUnits& units) {
  LabMapUnitLabels labels;
  fitNumber(labels.aHigh, sizeof labels.aHigh, units.millimetres(LabMap::aMost), aLabelWidth,
            unitLabelStyle);
  fitNumber(labels.aMiddle, sizeof labels.aMiddle, units.millimetres(LabMap::aMost / 2),
            aLabelWidth, unitLabelStyle);
  for (int i = 0; i < wTicks; ++i) {
    fitNumber(labels.hertz[i], sizeof labels.hertz[i], units.hertz(wTickValues[i]), hertzRooms[i],
              unitLabelStyle);
  }
  return labels;
}

void drawLabMap(Screen& screen, const LabPicture& picture) {
  drawCells(screen, picture.map);
  drawLabels(screen, picture);
  screen.setViewport(L::map.left, L::map.top, L::map.right, L::map.bottom, Screen::noColour,
                     darkGrey);
  screen.setWorldWindow(static_cast<float>(LabMap::wLeast), static_cast<float>(LabMap::aLeast),
                        static_cast<float>(LabMap::wMost), static_cast<float>(LabMap::aMost));
  drawBand(screen, picture.band);
  drawScenes(screen);
  drawLabMapCursors(screen, picture);
}

}  // namespace pendulums
