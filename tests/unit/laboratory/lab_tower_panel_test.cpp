// The tower panel: its world window for each number of links (the upright tower reaching near
// the drawing area's top, the bobs' circles of the same pixels at every scale), a scene's line
// and how long it stays, and the compare view: its keys, its second tower's clock and verdict,
// each tower run exactly as a single tower of its own a and w runs.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "laboratory/lab_clock.h"
#include "laboratory/lab_layout.h"
#include "laboratory/lab_tower.h"
#include "laboratory/lab_tower_window.h"
#include "laboratory/lab_view.h"
#include "laboratory/tower_pose.h"
#include "screen/palette.h"
#include "story/scene_table.h"
#include "tests/unit/laboratory/lab_run.h"
#include "words/catalogue.h"

namespace pendulums::test {
namespace {

namespace L = lab_layout;

// The box of a colour's pixels within a box of the raster; empty when there are none.
struct Extent {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};
Extent extentOf(const Raster& r, const L::Box& box, int colour) {
  Extent e;
  for (int y = box.top; y <= box.bottom; ++y)
    for (int x = box.left; x <= box.right; ++x) {
      if (r.at(x, y) != colour) continue;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
    }
  return e;
}

LabSettings upright(int links) {
  LabSettings s;
  s.links = links;
  s.linksGiven = true;
  s.tiltCount = links;  // all 0: the tower exactly upright
  return s;
}

std::string refreshes(int n) {
  return std::string(static_cast<std::size_t>(n), '_');
}

TEST(LabTowerPanel, TheUprightTowerFillsTheDrawingAreaAtEveryNumberOfLinks) {
  for (int links = 1; links <= maxLinks; ++links) {
    SCOPED_TRACE(links);
    // A still pivot, so that it stands at its mean height.
    LabSettings still = upright(links);
    still.aGiven = true;
    LabState lab = makeLabState(resolveLabStart(still));
    HeadlessHost host(std::vector<HeadlessHost::Item>{});
    Screen screen(host);
    screen.setMode();
    drawLabTower(screen, lab);
    const Raster& r = screen.raster();
    // The top bob: its circle 2 x 4 + 1 pixels across, its top within the room kept for it.
    const Extent top = extentOf(r, L::towerArea, labBobColour[links - 1]);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.right - top.left, 2 * labBobPixels);
    EXPECT_GE(top.top, L::towerArea.top);
    EXPECT_LE(top.top, L::towerArea.top + labTowerTopRoom);
    // The pivot a quarter up from the area's bottom, the tower's height above it.
    const Extent pivot = extentOf(r, L::towerArea, lightMagenta);
    ASSERT_FALSE(pivot.empty());
    EXPECT_EQ(pivot.right - pivot.left, 2 * labPivotPixels);
    const double span = L::towerArea.bottom - L::towerArea.top;
    EXPECT_NEAR((pivot.top + pivot.bottom) / 2.0, L::towerArea.bottom - labPivotShare * span, 1);
    EXPECT_GT(pivot.top - top.top, 0.65 * span);
    // Every bob the same size as the top one.
    for (int k = 0; k < links; ++k) {
      const Extent bob = extentOf(r, L::towerArea, labBobColour[k]);
      EXPECT_EQ(bob.right - bob.left, 2 * labBobPixels) << "bob " << k;
    }
  }
}

// The circles keep the pixels the window of three links over the whole panel drew them with.
TEST(LabTowerPanel, TheBobsPixelsAreThoseOfTheFormerWindow) {
  const double halfHeight = 3 + 0.3;
  const double halfWidth = halfHeight * (L::tower.right - L::tower.left + 1) /
                           ((L::tower.bottom - L::tower.top + 1) * L::pixelAspect);
  const double perUnit = (L::tower.right - L::tower.left) / (2 * halfWidth);
  EXPECT_EQ(std::lround(bobRadius * perUnit), labBobPixels);
  EXPECT_EQ(std::lround(pivotRadius * perUnit), labPivotPixels);
}

TEST(LabTowerPanel, ASceneLineStaysUntilASettingChangesOrAReset) {
  struct Case {
    const char* keys;
    int shown;
  };
  const Case cases[] = {
      {"_", -1},  {"8_", 8},  {"8]_.", 8}, {"8w", -1},   {"8r", -1},
      {"8n", -1}, {"8c", -1}, {"82", 2},   {"8 _ _", 8}, {"8p", 8},
  };
  for (const Case& c : cases) {
    LabRun run(LabSettings{}, c.keys);
    run.run();
    EXPECT_EQ(run.lab->state().sceneShown, c.shown) << c.keys;
  }
  // Given at the start as the scene, and drawn in the panel's two rows: a, w and c, and what the
  // scene shows.
  LabSettings scene8;
  scene8.scene = 8;
  LabRun run(scene8, "_");
  run.run();
  EXPECT_EQ(run.lab->state().sceneShown, 8);
  const L::Box sceneRows{L::tower.left, 14 * (L::towerTextRow - 1), L::tower.right,
                         14 * (L::towerTextRow + 1) - 1};
  EXPECT_FALSE(extentOf(run.screen.raster(), sceneRows, lightMagenta).empty());
  LabRun plain(LabSettings{}, "_");
  plain.run();
  EXPECT_TRUE(extentOf(plain.screen.raster(), sceneRows, lightMagenta).empty());
  for (const char* line : words().lab.sceneShows) EXPECT_LE(std::strlen(line), 28u) << line;
}

LabSettings compareOf(double a2, double w2, bool given) {
  LabSettings s;
  s.compare = true;
  if (given) {
    s.a2 = a2;
    s.a2Given = true;
    s.w2 = w2;
    s.w2Given = true;
  }
  return s;
}

// Each tower of the compare view runs exactly as the single view runs a tower of its a and w
// from the same start: its own clock, its steps, its verdict.
TEST(LabCompare, EachTowerRunsAsASingleTowerOfItsOwnAAndW) {
  struct Case {
    double a2, w2;
    bool given;
  };
  for (const Case& c : {Case{0, 70, false}, Case{0.05, 40, true}, Case{0.03, 133, true}}) {
    SCOPED_TRACE(c.w2);
    const int n = 200;
    LabRun both(compareOf(c.a2, c.w2, c.given), refreshes(n));
    both.run();
    LabRun first(LabSettings{}, refreshes(n));
    first.run();
    LabSettings alone;
    alone.a = c.a2;
    alone.aGiven = true;
    alone.w = c.w2;
    alone.wGiven = true;
    LabRun second(alone, refreshes(n));
    second.run();
    const LabState& two = both.lab->compare().second;
    EXPECT_EQ(both.lab->state().state.v, first.lab->state().state.v);
    EXPECT_EQ(two.state.v, second.lab->state().state.v);
    EXPECT_EQ(two.steps, second.lab->state().steps);
    EXPECT_EQ(two.verdict.maxModulus, computeChainFloquet(two.params).maxModulus);
    // The same model time a refresh: the two clocks agree within a step.
    EXPECT_NEAR(two.state.t(), both.lab->state().state.t(), labLongestStep);
  }
}

// At the defaults the still pivot's tower falls while the vibrated one stays up, and the
// verdicts say so.
TEST(LabCompare, TheStillPivotFallsBesideTheVibratedOne) {
  LabRun run(compareOf(0, 0, false), refreshes(600));
  run.run();
  const LabState& one = run.lab->state();
  const LabState& two = run.lab->compare().second;
  EXPECT_EQ(two.params.a, 0);
  EXPECT_EQ(two.params.w, one.params.w);
  EXPECT_TRUE(one.verdict.stable);
  EXPECT_FALSE(two.verdict.stable);
  EXPECT_GT(two.verdict.maxModulus, 1);
  EXPECT_EQ(towerPose(one.state, one.params), TowerPose::up);
  EXPECT_EQ(towerPose(two.state, two.params), TowerPose::fallen);
}

TEST(LabCompare, KeysGoToTheChosenTowerOrToBoth) {
  {
    // t turns it on from the start's tilt at rest, and off; o only while on. Paused first, so
    // that nothing steps after the keys.
    LabRun run(LabSettings{}, "__o_ t");
    run.run();
    const Laboratory& lab = *run.lab;
    EXPECT_TRUE(lab.compare().on);
    EXPECT_EQ(lab.compare().chosen, 0);
    EXPECT_EQ(lab.state().state.t(), 0);
    EXPECT_EQ(lab.compare().second.state.v, lab.state().state.v);
  }
  {
    LabRun run(LabSettings{}, "t_oAw_owt");
    run.run();
    const Laboratory& lab = *run.lab;
    EXPECT_FALSE(lab.compare().on);
    EXPECT_EQ(lab.compare().chosen, 0);
    EXPECT_EQ(lab.state().params.a, 0.04);
    EXPECT_EQ(lab.state().params.w, 71);
    EXPECT_EQ(lab.compare().second.params.a, 0.01);
    EXPECT_EQ(lab.compare().second.params.w, 71);
  }
  {
    // Damping, links, a knock and a reset act on both; a scene loads both, the second still.
    LabRun run(LabSettings{}, " tcn]");
    run.run();
    const LabState& one = run.lab->state();
    const LabState& two = run.lab->compare().second;
    EXPECT_EQ(two.params.c, one.params.c);
    EXPECT_EQ(chainLinks(two.params), 4);
    EXPECT_EQ(two.state.omega(3), one.state.omega(3));
    EXPECT_EQ(one.state.omega(3), LabState::knockPush);
    LabRun scene(LabSettings{}, " to8");
    scene.run();
    const LabState& s2 = scene.lab->compare().second;
    EXPECT_EQ(s2.params.a, 0);
    EXPECT_EQ(s2.params.w, sceneTable[8].w);
    EXPECT_EQ(s2.state.v, scene.lab->state().state.v);
    EXPECT_FALSE(s2.verdict.stable);
  }
}

// A tap on the map sets the chosen tower's point; a bob of the second tower drags in its half.
TEST(LabCompare, ThePointerSetsTheChosenTowerAndDragsEither) {
  using Kind = PointerEvent::Kind;
  const LabTowerWindow half = labTowerWindow(3, L::towerHalf[1]);
  // The second tower's top bob, upright: above its pivot at the half's middle.
  const LabXY bob = labPixelOf(half, 0, 3);
  const int bx = static_cast<int>(std::lround(bob.x)), by = static_cast<int>(std::lround(bob.y));
  std::vector<HeadlessHost::Item> s{
      HeadlessHost::press('t'),
      HeadlessHost::press('o'),
      HeadlessHost::pointerEvent(Kind::press, L::map.left + 3, L::map.bottom - 1),
      HeadlessHost::pointerEvent(Kind::release, L::map.left + 3, L::map.bottom - 1),
      HeadlessHost::pointerEvent(Kind::press, bx, by),
      HeadlessHost::pointerEvent(Kind::drag, bx + 40, by + 10),
      HeadlessHost::nothing()};
  LabSettings still = upright(3);
  LabRun run(still, s);
  run.run();
  const LabState& one = run.lab->state();
  const LabState& two = run.lab->compare().second;
  EXPECT_EQ(one.params.a, 0.04);
  EXPECT_EQ(two.params.a, LabMap::cellCentreA(0));
  EXPECT_EQ(two.params.w, LabMap::cellCentreW(0));
  EXPECT_EQ(two.draggedRod, 2);
  EXPECT_GT(two.state.theta(2), 0.3);
  EXPECT_EQ(one.draggedRod, -1);
  // Held, neither tower steps.
  EXPECT_EQ(run.watch.refreshes.back().steps,
            run.watch.refreshes[run.watch.refreshes.size() - 2].steps);
}

}  // namespace
}  // namespace pendulums::test
