// The pointer in the laboratory, by scripts of pointer events on a headless screen: a press on the
// map sets (a, w) to the cell's centre, a bob dragged tilts its rod while the chain holds still
// and goes on from rest when let go; and the presentation, which ignores the pointer.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "laboratory/lab_clock.h"
#include "laboratory/lab_layout.h"
#include "laboratory/lab_map.h"
#include "laboratory/lab_tower.h"
#include "tests/support/digest.h"
#include "tests/support/scripted_run.h"
#include "tests/unit/laboratory/lab_run.h"

namespace pendulums::test {
namespace {

namespace L = lab_layout;
using Kind = PointerEvent::Kind;
using Item = HeadlessHost::Item;

Item at(Kind kind, int x, int y) {
  return HeadlessHost::pointerEvent(kind, x, y);
}

// The tap of a finger: down and up at one place.
void tap(std::vector<Item>& s, int x, int y) {
  s.push_back(at(Kind::press, x, y));
  s.push_back(at(Kind::release, x, y));
}

TEST(LabPointer, APressOnTheMapSetsAAndWToTheCellsCentre) {
  struct Case {
    int x, y, column, row;
  };
  const Case cases[] = {
      {L::map.left, L::map.bottom, 0, 0},
      {L::map.right, L::map.top, LabMap::columns - 1, LabMap::rows - 1},
      {L::map.left + L::mapCellWidth * 15 + 3, L::map.bottom - L::mapCellHeight * 12 - 1, 15, 12},
      // A cell's far corner is still that cell.
      {L::map.left + L::mapCellWidth - 1, L::map.bottom - (L::mapCellHeight - 1), 0, 0},
      {L::map.left + L::mapCellWidth, L::map.bottom - L::mapCellHeight, 1, 1},
  };
  for (const Case& c : cases) {
    std::vector<Item> s{HeadlessHost::nothing()};
    tap(s, c.x, c.y);
    s.push_back(HeadlessHost::nothing());
    LabRun run(LabSettings{}, s);
    run.run();
    const ChainParams& p = run.lab->state().params;
    EXPECT_DOUBLE_EQ(p.a, LabMap::cellCentreA(c.row)) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(p.w, LabMap::cellCentreW(c.column)) << c.x << "," << c.y;
    // The verdict is the new point's.
    EXPECT_EQ(run.lab->state().verdict.maxModulus, computeChainFloquet(p).maxModulus);
    // The chain ran on throughout.
    EXPECT_GT(run.watch.refreshes.back().steps, run.watch.refreshes.front().steps);
  }
}

TEST(LabPointer, OffTheMapOrOnlyDraggedOntoItNothingChanges) {
  const LabStart start = resolveLabStart(LabSettings{});
  std::vector<Item> s;
  tap(s, L::map.left - 1, L::map.bottom);
  tap(s, L::map.right + 1, L::map.top);
  tap(s, L::map.left, L::map.top - 1);
  tap(s, L::map.left, L::map.bottom + 1);
  tap(s, 600, 250);  // the readout
  s.push_back(at(Kind::press, 600, 250));
  s.push_back(at(Kind::drag, L::map.left + 40, L::map.top + 40));
  s.push_back(at(Kind::release, L::map.left + 40, L::map.top + 40));
  LabRun run(LabSettings{}, s);
  run.run();
  EXPECT_EQ(run.lab->state().params.a, start.params.a);
  EXPECT_EQ(run.lab->state().params.w, start.params.w);
}

// Where a bob is drawn: the middle of the pixels of its colour in the tower's panel.
struct Spot {
  double x = 0, y = 0;
  int pixels = 0;
};
Spot bobOnScreen(const Raster& raster, int rod) {
  Spot s;
  for (int y = L::tower.top; y <= L::tower.bottom; ++y) {
    for (int x = L::tower.left; x <= L::tower.right; ++x) {
      if (raster.at(x, y) != labBobColour[rod]) continue;
      s.x += x;
      s.y += y;
      ++s.pixels;
    }
  }
  if (s.pixels > 0) {
    s.x /= s.pixels;
    s.y /= s.pixels;
  }
  return s;
}

// The direction from one spot to another as the display shows it, radians.
double direction(const Spot& from, double x, double y) {
  return std::atan2(x - from.x, (y - from.y) * L::pixelAspect);
}

// The picture after a script: drawn by the refresh whose pump takes the closing Escape.
const Raster& pictureAfter(LabRun& run) {
  run.run();
  return run.screen.raster();
}

// The pixel nearest a bob's middle at the start, before it has moved much.
void bobAtStart(int rod, int& x, int& y, const LabSettings& settings = LabSettings{}) {
  LabRun still(settings, std::vector<Item>{HeadlessHost::nothing()});
  const Spot bob = bobOnScreen(pictureAfter(still), rod);
  ASSERT_GT(bob.pixels, 0);
  x = static_cast<int>(std::lround(bob.x));
  y = static_cast<int>(std::lround(bob.y));
}

TEST(LabPointer, DraggingABobTurnsItsRodTowardsThePointerAndHoldsTheChainStill) {
  for (int rod : {2, 0}) {
    int px = 0, py = 0;
    bobAtStart(rod, px, py);
    // Towards the lower right, several drags, then the chain is left alone a while.
    const int tx = px + 40, ty = py + 25;
    std::vector<Item> s{at(Kind::press, px, py), at(Kind::drag, px + 10, py + 5),
                        HeadlessHost::nothing(), at(Kind::drag, tx, ty)};
    for (int i = 0; i < 5; ++i) s.push_back(HeadlessHost::nothing());
    LabRun run(LabSettings{}, s);
    const Raster& raster = pictureAfter(run);
    const auto& seen = run.watch.refreshes;
    ASSERT_EQ(seen.size(), s.size());
    // Held: from the press on, no step, the same time, every rod at rest.
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].steps, seen[0].steps) << i;
      for (int j = 0; j < 3; ++j) EXPECT_EQ(seen[i].state.omega(j), 0) << i;
    }
    // The dragged rod points from its joint to the pointer; the rods above keep their angles.
    const ChainState& before = seen[0].state;  // as the press found it
    const ChainState& after = seen.back().state;
    const Spot joint = rod == 0 ? bobOnScreen(raster, rod) : bobOnScreen(raster, rod - 1);
    if (rod > 0) {
      const Spot moved = bobOnScreen(raster, rod);
      EXPECT_NEAR(direction(joint, moved.x, moved.y), direction(joint, tx, ty), 0.06);
    }
    EXPECT_GT(after.theta(rod), before.theta(rod) + 0.3);
    for (int j = 0; j < 3; ++j) {
      if (j != rod) {
        EXPECT_EQ(after.theta(j), before.theta(j)) << j;
      }
    }
  }
}

TEST(LabPointer, ReleasedTheChainGoesOnFromRest) {
  int x = 0, y = 0;
  bobAtStart(2, x, y);
  std::vector<Item> s{HeadlessHost::nothing(), at(Kind::press, x, y), at(Kind::drag, x + 30, y),
                      at(Kind::release, x + 30, y + 5)};
  for (int i = 0; i < 3; ++i) s.push_back(HeadlessHost::nothing());
  LabRun run(LabSettings{}, s);
  run.run();
  const auto& seen = run.watch.refreshes;
  ASSERT_EQ(seen.size(), s.size());
  const LabSettings settings;
  const ChainState start = resolveLabStart(settings).state;
  // Let go at refresh 3: that refresh was still held, at rest, with the rod where it was let go.
  const ChainState& released = seen[3].state;
  EXPECT_NE(released.theta(2), start.theta(2));
  for (int j = 0; j < 3; ++j) EXPECT_EQ(released.omega(j), 0);
  EXPECT_EQ(seen[3].steps, seen[1].steps);
  // Then it goes on: one refresh of steps from that state at rest.
  auto next = std::make_unique<LabState>();
  next->params = run.lab->state().params;
  next->state = released;
  const long long taken = seen[4].steps - seen[3].steps;
  EXPECT_NEAR(static_cast<double>(taken), labTimePerRefresh / labStepLength(next->params), 1);
  for (long long i = 0; i < taken; ++i) stepLab(*next, nullptr);
  EXPECT_EQ(seen[4].state.v, next->state.v);
}

// Gestures faster than the refreshes: all of them reach the laboratory between two refreshes,
// more than the pointer's queue holds, and the last one's release still lets the rod go.
TEST(LabPointer, ABurstOfGesturesBetweenRefreshesEndsWithNoRodHeld) {
  int x = 0, y = 0;
  bobAtStart(2, x, y);
  for (int gestures : {6, 7, 12}) {
    LabRun run(LabSettings{}, std::vector<Item>(3, HeadlessHost::nothing()));
    for (int g = 0; g < gestures; ++g) {
      run.host.pointer().push(PointerEvent::at(Kind::press, x, y));
      run.host.pointer().push(PointerEvent::at(Kind::drag, x + 3, y + 2));
      run.host.pointer().push(PointerEvent::at(Kind::release, x + 3, y + 2));
    }
    run.run();
    EXPECT_LT(run.lab->state().draggedRod, 0) << gestures;
    const auto& seen = run.watch.refreshes;
    EXPECT_GT(seen.back().steps, seen[1].steps) << gestures;
  }
}

// A key that makes the chain anew while the top bob of five is held: fewer links, a reset, a
// scene. The rod is let go, the chain runs on, and a drag after it writes no rod.
TEST(LabPointer, ANewChainLetsGoOfTheHeldRod) {
  LabSettings five;
  five.links = 5;
  five.linksGiven = true;
  int x = 0, y = 0;
  bobAtStart(4, x, y, five);
  for (const char key : {'N', 'r', '3'}) {
    std::vector<Item> s{at(Kind::press, x, y), HeadlessHost::press(key),
                        at(Kind::drag, x + 30, y + 20), HeadlessHost::nothing(),
                        HeadlessHost::nothing()};
    LabRun run(five, s);
    run.run();
    const LabState& lab = run.lab->state();
    EXPECT_LT(lab.draggedRod, 0) << key;
    if (key == 'N') {
      EXPECT_EQ(lab.state.theta(4), 0);
    }
    const auto& seen = run.watch.refreshes;
    EXPECT_GT(seen.back().steps, seen[2].steps) << key;
  }
}

// A touch screen reads every page of the help: each tap turns to the next, the last leaves.
TEST(LabPointer, APressAwayFromEveryBobTakesNoRodAndTapsTurnTheHelpThenLeaveIt) {
  std::vector<Item> s{at(Kind::press, 20, 280), at(Kind::drag, 200, 30), at(Kind::release, 200, 30),
                      HeadlessHost::press('?'), HeadlessHost::nothing()};
  const int pages = labHelpPageCount();
  ASSERT_GE(pages, 3);
  for (int i = 0; i < pages; ++i) tap(s, 300, 200);
  s.push_back(HeadlessHost::nothing());
  LabRun run(LabSettings{}, s);
  run.run();
  const auto& seen = run.watch.refreshes;
  for (std::size_t i = 1; i < 4; ++i) EXPECT_GT(seen[i].steps, seen[i - 1].steps) << i;
  EXPECT_TRUE(seen[4].helpShown);
  EXPECT_EQ(seen[4].helpPage, 0);
  for (int i = 1; i < pages; ++i) {
    // The press turns the page, its release nothing.
    const auto& pressed = seen[static_cast<std::size_t>(3 + 2 * i)];
    EXPECT_TRUE(pressed.helpShown) << i;
    EXPECT_EQ(pressed.helpPage, i);
  }
  const auto& left = seen[static_cast<std::size_t>(3 + 2 * pages)];
  EXPECT_FALSE(left.helpShown);
  // The taps on the help's place set nothing.
  EXPECT_EQ(left.params.a, seen[0].params.a);
  EXPECT_EQ(left.params.w, seen[0].params.w);
}

// The presentation reads no pointer: a whole run with pointer events in its script shows every
// picture and takes every step exactly as the same run with nothing in their place.
TEST(PresentationPointer, PointerEventsChangeNothingInAWholeRun) {
  auto record = [](bool withPointer) {
    std::vector<Item> s = scriptToPanel(2);
    s.push_back(HeadlessHost::press(' '));
    for (int i = 0; i < 40; ++i) {
      if (!withPointer) {
        s.push_back(HeadlessHost::nothing());
        continue;
      }
      const Kind kind = i % 3 == 0 ? Kind::press : i % 3 == 1 ? Kind::drag : Kind::release;
      s.push_back(at(kind, (i * 37) % Raster::width, (i * 53) % Raster::height));
    }
    s.push_back(HeadlessHost::press('x'));
    ScriptedRun run(std::move(s));
    std::vector<std::uint64_t> pictures;
    std::vector<PendulumState> steps;
    run.host.onEachRefresh = [&](const Raster& r) { pictures.push_back(digestOf(r)); };
    run.watcher.onStep = [&](const RunState& r) { steps.push_back(r.state); };
    run.run();
    return std::make_pair(pictures, steps);
  };
  const auto plain = record(false);
  const auto pointed = record(true);
  EXPECT_GT(plain.first.size(), 40u);
  EXPECT_EQ(pointed.first, plain.first);
  ASSERT_EQ(pointed.second.size(), plain.second.size());
  for (std::size_t i = 0; i < plain.second.size(); ++i) {
    ASSERT_EQ(pointed.second[i].v, plain.second[i].v) << i;
  }
}

}  // namespace
}  // namespace pendulums::test
