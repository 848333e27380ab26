#include <cmath>
#include <cstdio>

#include "laboratory/lab_layout.h"
#include "laboratory/lab_view.h"
#include "screen/palette.h"
#include "story/scene_table.h"
#include "story/stability_scheme.h"
#include "words/catalogue.h"

namespace pendulums {

namespace L = lab_layout;

namespace {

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

void drawCursor(Screen& screen, double w, double a) {
  const double dw = 1.5 * LabMap::cellW, da = 1.5 * LabMap::cellA;
  screen.drawLine(at(w - dw, a), at(w + dw, a), white);
  screen.drawLine(at(w, a - da), at(w, a + da), white);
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
  printAt(screen, 3, L::mapLabelColumn, lightGrey, w.aHigh);
  printAt(screen, 5, L::mapLabelColumn, lightGrey, w.aName);
  printAt(screen, 7, L::mapLabelColumn, lightGrey, w.aMiddle);
  printAt(screen, 11, L::mapLabelColumn + 3, lightGrey, w.aZero);
  printAt(screen, L::wLabelRow, 38, lightGrey, w.wZero);
  printAt(screen, L::wLabelRow, 47, lightGrey, w.w40);
  printAt(screen, L::wLabelRow, 57, lightGrey, w.w80AndName);
  printAt(screen, L::wLabelRow, 67, lightGrey, w.w120);
  printAt(screen, L::wLabelRow, 77, lightGrey, w.w160);
  printAt(screen, L::legendRow, 38, scheme::stable, w.legendStable);
  printAt(screen, L::legendRow, 45, scheme::unstableWord, w.legendUnstable);
  printAt(screen, L::legendRow, 54, scheme::classical, w.legendClassical);
  printAt(screen, L::legendRow, 64, scheme::scene, w.legendScenes);
  printAt(screen, L::legendRow, 73, white, w.legendNow);
}

}  // namespace

void drawLabMap(Screen& screen, const LabPicture& picture) {
  drawCells(screen, picture.map);
  drawLabels(screen, picture);
  screen.setViewport(L::map.left, L::map.top, L::map.right, L::map.bottom, Screen::noColour,
                     darkGrey);
  screen.setWorldWindow(static_cast<float>(LabMap::wLeast), static_cast<float>(LabMap::aLeast),
                        static_cast<float>(LabMap::wMost), static_cast<float>(LabMap::aMost));
  drawBand(screen, picture.band);
  drawScenes(screen);
  drawCursor(screen, picture.lab.params.w, picture.lab.params.a);
}

}  // namespace pendulums
