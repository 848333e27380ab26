// The drawn frame: where the pivot, rods and bobs land, what the fills cover, what is clipped.

#include <cmath>
#include <numbers>

#include "story/scene_table.h"
#include "story/tower.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_run.h"

namespace pendulums::test {
namespace {

constexpr std::array<int, 3> bobColours{12, 9, 14};

struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, count = 0;
  bool empty() const { return count == 0; }
};

// Where a colour lies in the viewport, and how much of it there is.
Box boxOf(const Raster& r, int colour) {
  Box b;
  for (int y = vpTop; y <= vpBottom; ++y) {
    for (int x = vpLeft; x <= vpRight; ++x) {
      if (r.at(x, y) != colour) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
      ++b.count;
    }
  }
  return b;
}

void expectBox(const Box& b, int left, int top, int right, int bottom) {
  EXPECT_EQ(b.left, left);
  EXPECT_EQ(b.top, top);
  EXPECT_EQ(b.right, right);
  EXPECT_EQ(b.bottom, bottom);
}

PendulumState angles(double th1, double th2, double th3) {
  PendulumState s;
  s[PendulumState::theta1] = th1;
  s[PendulumState::theta2] = th2;
  s[PendulumState::theta3] = th3;
  return s;
}

ModelParams pivot(double a, double w, double y0) {
  ModelParams p;
  p.a = a;
  p.w = w;
  p.y0 = y0;
  return p;
}

// A filled r = 8 disc has 165 pixels: rows of 17, 17, 15, 15, 13, 9 and 5 from the centre out.
constexpr int discPixels = 165;

TEST(Frame, UprightColumn) {
  auto p = std::make_unique<Prepared>();
  drawFrame(p->screen, angles(0, 0, 0), 0, pivot(0, 0, 0), bobColours);
  const Raster& r = p->screen.raster();
  EXPECT_TRUE(surroundIntact(r));

  EXPECT_EQ(r.at(310, 282), 15);  // rod 1 starts on the pivot's centre, drawn over its fill
  EXPECT_EQ(r.at(309, 282), 13);
  EXPECT_EQ(r.at(309, 199), 12);  // the centres of bobs 1 and 2 carry the next rod's start
  EXPECT_EQ(r.at(309, 115), 9);
  EXPECT_EQ(r.at(310, 32), 14);
  expectBox(boxOf(r, 13), 308, 281, 312, 283);
  expectBox(boxOf(r, 12), 302, 193, 318, 205);
  expectBox(boxOf(r, 9), 302, 109, 318, 121);
  expectBox(boxOf(r, 14), 302, 26, 318, 38);
  // Bob 3 is solid; bobs 1 and 2 and the pivot each show a white radius pointing up.
  EXPECT_EQ(boxOf(r, 14).count, discPixels);
  EXPECT_EQ(boxOf(r, 12).count, discPixels - 7);
  EXPECT_EQ(boxOf(r, 13).count, 15 - 2);
  // White only on the column between the pivot and the top bob.
  expectBox(boxOf(r, 15), 310, 39, 310, 282);
  // The lower halves of bobs 1 and 2 cover the rods that end at their centres.
  EXPECT_EQ(boxOf(r, 15).count, (282 - 39 + 1) - 2 * 6);
  EXPECT_EQ(r.at(310, 25), 0);
  EXPECT_EQ(r.at(310, 39), 15);
  EXPECT_TRUE(boxOf(r, 8).empty());  // with a = 0 the track is hidden under the pivot
}

TEST(Frame, Scene0GeometryIsClippedAtTheTop) {
  // Joints at (0.99957, 2.97080), (1.09941, 3.96580) and (2.06297, 4.23330) from a pivot at
  // height 3: pixels (413, 34), (423, -48) and (523, -71).
  auto p = std::make_unique<Prepared>();
  const Scene& scene0 = sceneTable[0];
  const Triple& tilt = *scene0.angles;
  drawFrame(p->screen, angles(tilt[0], tilt[1], tilt[2]), 0, pivot(scene0.a, scene0.w, *scene0.y0),
            bobColours);
  const Raster& r = p->screen.raster();
  EXPECT_TRUE(surroundIntact(r));

  expectBox(boxOf(r, 13), 308, 31, 312, 33);
  // Bob 1 whole, with rod 2's start showing white inside it.
  expectBox(boxOf(r, 12), 405, 28, 421, 40);
  EXPECT_LT(boxOf(r, 12).count, discPixels);
  EXPECT_GT(boxOf(r, 12).count, discPixels - 10);
  EXPECT_EQ(r.at(413, 34), 15);
  // Rod 2 climbs to the top row and stops there; nothing of bobs 2 and 3 or of rod 3 shows.
  const Box white = boxOf(r, 15);
  EXPECT_EQ(white.top, vpTop);
  int topRow = 0;
  for (int x = vpLeft; x <= vpRight; ++x) topRow += r.at(x, vpTop) == 15;
  EXPECT_EQ(topRow, 1);
  EXPECT_EQ(white.right, 416);  // rod 2 at the top row, 22 of its 82 rows above bob 1
  EXPECT_TRUE(boxOf(r, 9).empty());
  EXPECT_TRUE(boxOf(r, 14).empty());
}

TEST(Frame, TrackIsADarkGreyColumnThePivotMovesAlong) {
  auto p = std::make_unique<Prepared>();
  std::array<int, 350> grey{};
  // At t = 0 the pivot is at the lower end of its track, at w t = pi at the top. The rods point
  // sideways so that none of them lies along the track.
  const double side = std::numbers::pi / 2;
  for (double t : {0.0, std::numbers::pi / 70}) {
    drawFrame(p->screen, angles(side, side, side), t, pivot(0.04, 70, 0), bobColours);
    const Raster& r = p->screen.raster();
    const Box block = boxOf(r, 13);
    EXPECT_EQ(block.bottom - block.top, 2);
    EXPECT_EQ(block.top + 1, t == 0 ? 285 : 279) << "pivot centre row at t = " << t;
    const Box track = boxOf(r, 8);
    EXPECT_EQ(track.left, 310);
    EXPECT_EQ(track.right, 310);
    for (int y = vpTop; y <= vpBottom; ++y) grey[static_cast<std::size_t>(y)] += r.at(310, y) == 8;
  }
  for (int y = vpTop; y <= vpBottom; ++y) {
    EXPECT_EQ(grey[static_cast<std::size_t>(y)] > 0, y >= 279 && y <= 285) << "row " << y;
  }
}

TEST(Frame, HangingPendulumShowsOnlyThePivotAndTheTopOfRod1) {
  const double pi = std::numbers::pi;
  auto p = std::make_unique<Prepared>();
  drawFrame(p->screen, angles(pi, pi, pi), 0, pivot(0, 0, 0), bobColours);
  const Raster& r = p->screen.raster();
  EXPECT_TRUE(surroundIntact(r));
  expectBox(boxOf(r, 13), 308, 281, 312, 283);
  expectBox(boxOf(r, 15), 310, 282, 310, 312);
  EXPECT_EQ(boxOf(r, 15).count, 312 - 282 + 1);
  for (int colour : {8, 12, 9, 14}) EXPECT_TRUE(boxOf(r, colour).empty()) << colour;
}

TEST(Frame, LaterElementsCoverEarlierOnes) {
  // Folded flat onto itself: rod 2 comes straight back down, so bob 2 lies on the pivot and bob
  // 3 on bob 1. Each later disc covers what it overlaps.
  const double pi = std::numbers::pi;
  auto p = std::make_unique<Prepared>();
  drawFrame(p->screen, angles(0, pi, 0), 0, pivot(0, 0, 0), bobColours);
  const Raster& r = p->screen.raster();
  EXPECT_TRUE(boxOf(r, 13).empty());            // pivot under bob 2
  expectBox(boxOf(r, 9), 302, 276, 318, 288);   // bob 2 over the pivot
  expectBox(boxOf(r, 14), 302, 193, 318, 205);  // bob 3 over bob 1
  EXPECT_TRUE(boxOf(r, 12).empty());
  EXPECT_EQ(boxOf(r, 14).count, discPixels);
}

}  // namespace
}  // namespace pendulums::test
