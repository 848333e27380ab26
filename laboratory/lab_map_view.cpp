#include <cmath>
#include <cstdio>
#include <cstring>

#include "laboratory/fit_number.h"
#include "laboratory/lab_layout.h"
#include "laboratory/lab_view.h"
#include "screen/palette.h"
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
// The a labels end in column 36, a column clear of the map's frame.
constexpr int aLabelWidth = 4;
constexpr NumberStyle unitLabelStyle{'g', 3};

// Beside the map, ending where its a labels end.
void printRightAligned(Screen& screen, int row, int colour, const char* text) {
  const int length = static_cast<int>(std::strlen(text));
  printAt(screen, row, L::mapLabelColumn + aLabelWidth - length, colour, text);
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
  char line[64];
  const int links = chainLinks(picture.lab.params);
  std::snprintf(line, sizeof line, links == 1 ? w.mapTitleOneLinkFormat : w.mapTitleFormat, links,
                picture.lab.params.c);
  printAt(screen, L::mapTitleRow, L::mapLabelColumn, white, line);
  if (!picture.map.complete()) {
    std::snprintf(line, sizeof line, w.mapFoundFormat,
                  picture.map.found() * 100 / (LabMap::columns * LabMap::rows));
    printAt(screen, L::mapTitleRow, 75, lightGrey, line);
  }
  printAt(screen, L::aHighRow, L::mapLabelColumn, lightGrey, w.aHigh);
  printAt(screen, L::aNameRow, L::mapLabelColumn, lightGrey, w.aName);
  printAt(screen, L::aMiddleRow, L::mapLabelColumn, lightGrey, w.aMiddle);
  printAt(screen, L::aZeroRow, L::mapLabelColumn + 3, lightGrey, w.aZero);
  printAt(screen, L::wLabelRow, wTickColumns[0], lightGrey, w.wZero);
  printAt(screen, L::wLabelRow, wTickColumns[1], lightGrey, w.w40);
  printAt(screen, L::wLabelRow, wTickColumns[2], lightGrey, w.w80AndName);
  printAt(screen, L::wLabelRow, wTickColumns[3], lightGrey, w.w120);
  printAt(screen, L::wLabelRow, wTickColumns[4], lightGrey, w.w160);
  // The same in millimetres and hertz for the rods' length now, each under its label.
  const LabMapUnitLabels units = labMapUnitLabels(picture.lab.units);
  printRightAligned(screen, L::aHighRow + 1, darkGrey, units.aHigh);
  printRightAligned(screen, L::aMiddleRow + 1, darkGrey, units.aMiddle);
  printRightAligned(screen, L::aMiddleRow + 2, darkGrey, w.millimetresName);
  for (int i = 0; i < wTicks; ++i) {
    printAt(screen, L::hertzRow, wTickColumns[i], darkGrey, units.hertz[i]);
  }
  printAt(screen, L::hertzRow, hertzNameColumn, darkGrey, w.hertzName);
  printAt(screen, L::legendRow, 38, scheme::stable, w.legendStable);
  printAt(screen, L::legendRow, 45, scheme::unstableWord, w.legendUnstable);
  printAt(screen, L::legendRow, 54, scheme::classical, w.legendClassical);
  printAt(screen, L::legendRow, 64, scheme::scene, w.legendScenes);
  printAt(screen, L::legendRow, 73, white, w.legendNow);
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
