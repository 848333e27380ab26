// The tower panel: the single view's tower with its title and a scene's line, or the compare
// view's two towers side by side; and the map's cursors for them.

#include <cmath>
#include <cstdio>
#include <cstring>

#include "laboratory/fit_number.h"
#include "laboratory/lab_layout.h"
#include "laboratory/lab_map.h"
#include "laboratory/lab_tower.h"
#include "laboratory/lab_tower_window.h"
#include "laboratory/lab_view.h"
#include "laboratory/tower_pose.h"
#include "screen/palette.h"
#include "screen/utf8.h"
#include "story/scene_table.h"
#include "words/catalogue.h"

namespace pendulums {

namespace L = lab_layout;

namespace {

constexpr NumberStyle settingStyle{'g', 4}, modulusStyle{'f', 4};

void drawTowerIn(Screen& screen, const LabState& lab, const L::Box& box) {
  const LabTowerWindow w = labTowerWindow(chainLinks(lab.params), box);
  // The black fill wipes the tower's last picture inside the box. With no frame asked for, nothing
  // is drawn round it.
  screen.setViewport(box.left, box.top, box.right, box.bottom, black, Screen::noColour);
  screen.setWorldWindow(static_cast<float>(w.left), static_cast<float>(w.bottom),
                        static_cast<float>(w.right), static_cast<float>(w.top));
  drawChainTower(screen, lab.state, lab.params, w.radii);
}

// A half's title, "+ a A w W" in its width: both numbers as their style writes them when they
// fit, else w in what leaves a three characters, or four (1e-4) where a needs them, and a in
// the rest.
void fitTitle(char (&line)[128], const char* format, double a, double w, int width) {
  char empty[128], aText[48], wText[48];
  // Filled with empty strings, the format leaves only its own text, whose cells are taken off the
  // width before a number is written.
  std::snprintf(empty, sizeof empty, format, "", "");
  const int room = width - cellsOf(empty);
  // With room for 10 characters, w may take 7 on the first pass. If it takes all 7, a has 3 left,
  // and a value that needs four comes back starting with '#'; the second pass then holds w to 6
  // and leaves a 4. What the second pass gives stands, fitted or not.
  for (int leastForA = 3; leastForA <= 4; ++leastForA) {
    const int wLength = fitNumber(wText, sizeof wText, w, room - leastForA, settingStyle);
    fitNumber(aText, sizeof aText, a, room - wLength, settingStyle);
    if (aText[0] != '#') break;
  }
  std::snprintf(line, sizeof line, format, aText, wText);
}

void verdictLine(char (&line)[128], const ChainFloquetResult& verdict) {
  const Catalogue::Laboratory& w = words().lab;
  const char* format = verdict.stable ? w.towerStableFormat : w.towerUnstableFormat;
  char empty[128], number[48];
  std::snprintf(empty, sizeof empty, format, "");
  const double m = verdict.maxModulus;
  if (std::isfinite(m)) {
    fitNumber(number, sizeof number, m, L::towerHalfWidth - cellsOf(empty), modulusStyle);
  } else {
    // Positive infinity passes m > 0; a NaN fails every comparison and so gets the other wording.
    std::snprintf(number, sizeof number, "%s", m > 0 ? w.modulusInfinite : w.modulusNone);
  }
  std::snprintf(line, sizeof line, format, number);
}

const char* poseWords(TowerPose pose) {
  const Catalogue::Laboratory& w = words().lab;
  switch (pose) {
    case TowerPose::up:
      return w.poseUp;
    case TowerPose::swinging:
      return w.poseSwinging;
    case TowerPose::fallen:
      break;
  }
  return w.poseFallen;
}

// k picks the column, the box and the title's format together: 0 for the first tower, 1 for the
// second. One buffer serves the title and then the verdict, so each has to be printed before the
// next is composed.
void drawHalf(Screen& screen, const LabState& tower, int k, bool chosen) {
  const Catalogue::Laboratory& w = words().lab;
  const int column = L::towerHalfColumn[k];
  auto room = [column](int row) {
    return TextRoom{row, column, column + L::towerHalfWidth - 1, "tower half"};
  };
  char line[128];
  fitTitle(line, k == 0 ? w.firstTowerTitleFormat : w.secondTowerTitleFormat, tower.params.a,
           tower.params.w, L::towerHalfWidth);
  printAt(screen, column, chosen ? yellow : lightGrey, line, room(L::towerTitleRow));
  drawTowerIn(screen, tower, L::towerHalf[k]);
  verdictLine(line, tower.verdict);
  printAt(screen, column, tower.verdict.stable ? lightGreen : lightRed, line,
          room(L::towerTextRow));
  printAt(screen, column, white, poseWords(towerPose(tower.state, tower.params)),
          room(L::towerTextRow + 1));
}

// The map has w across and a upwards, so w comes first here although the titles give a first.
PointF at(double w, double a) {
  return PointF{static_cast<float>(w), static_cast<float>(a)};
}

// Each arm reaches one and a half map cells from the tower's point, so the plus spans three cells
// each way and shows outside the cell it marks.
void drawPlus(Screen& screen, const ChainParams& p, int colour) {
  const double dw = 1.5 * LabMap::cellW, da = 1.5 * LabMap::cellA;
  screen.drawLine(at(p.w - dw, p.a), at(p.w + dw, p.a), colour);
  screen.drawLine(at(p.w, p.a - da), at(p.w, p.a + da), colour);
}

// The diagonals reach 1.1 cells each way against the plus's 1.5, so where both towers share a
// point the plus's ends still stand clear of the cross.
void drawCross(Screen& screen, const ChainParams& p, int colour) {
  const double dw = 1.1 * LabMap::cellW, da = 1.1 * LabMap::cellA;
  screen.drawLine(at(p.w - dw, p.a - da), at(p.w + dw, p.a + da), colour);
  screen.drawLine(at(p.w - dw, p.a + da), at(p.w + dw, p.a - da), colour);
}

}  // namespace

void drawLabTower(Screen& screen, const LabState& lab) {
  const Catalogue::Laboratory& w = words().lab;
  screen.setViewport(L::tower.left, L::tower.top, L::tower.right, L::tower.bottom, black, yellow);
  const int links = chainLinks(lab.params);
  auto room = [](int row) {
    return TextRoom{row, L::towerTextColumn, L::towerTextColumn + L::towerTextWidth - 1, "tower"};
  };
  char line[128];
  std::snprintf(line, sizeof line, links == 1 ? w.towerTitleOneLinkFormat : w.towerTitleFormat,
                links);
  printAt(screen, L::towerTextColumn, white, line, room(L::towerTitleRow));
  drawTowerIn(screen, lab, L::towerArea);
  const int k = lab.sceneShown;
  // A number below 0 or past the table means no scene line. The test guards sceneShows below as
  // well, since k indexes both.
  if (k < 0 || k >= sceneCount) return;
  const Scene& scene = sceneTable[static_cast<std::size_t>(k)];
  std::snprintf(line, sizeof line, w.sceneLineFormat, k, scene.a, scene.w, scene.c);
  printAt(screen, L::towerTextColumn, lightMagenta, line, room(L::towerTextRow));
  // What the scene shows is what the show's three rods do; other towers may do otherwise.
  printAt(screen, L::towerTextColumn, lightGrey, links == 3 ? w.sceneShows[k] : w.sceneOtherLinks,
          room(L::towerTextRow + 1));
}

void drawLabTowerPanel(Screen& screen, const LabPicture& picture) {
  const LabCompare& compare = picture.compare;
  if (!compare.on) {
    drawLabTower(screen, picture.lab);
    return;
  }
  // The whole panel is filled first, as its fill would wipe the divider and both halves. The
  // divider is itself a narrow viewport filled grey.
  screen.setViewport(L::tower.left, L::tower.top, L::tower.right, L::tower.bottom, black, yellow);
  screen.setViewport(L::towerDividerX, L::tower.top, L::towerDividerX + 1, L::tower.bottom,
                     darkGrey, Screen::noColour);
  drawHalf(screen, picture.lab, 0, compare.chosen == 0);
  drawHalf(screen, compare.second, 1, compare.chosen == 1);
}

// Sets no window of its own: the cursors are drawn at w and a in world units, so the map's window
// must be the current one when this is called.
void drawLabMapCursors(Screen& screen, const LabPicture& picture) {
  const LabCompare& compare = picture.compare;
  if (!compare.on) {
    drawPlus(screen, picture.lab.params, white);
    return;
  }
  // The chosen tower's last, over the other's.
  if (compare.chosen == 0) drawCross(screen, compare.second.params, lightCyan);
  drawPlus(screen, picture.lab.params, white);
  if (compare.chosen == 1) drawCross(screen, compare.second.params, lightCyan);
}

}  // namespace pendulums
