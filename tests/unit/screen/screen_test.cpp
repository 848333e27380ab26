// The screen model's pixel rules: the start-up picture, the world mapping, the circle outlines,
// the flood fill, line clipping and the text cells.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

#include "screen/rounding.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_run.h"

namespace pendulums::test {
namespace {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

// Pixels inside the viewport that are not black.
PixelSet litPixels(const Raster& r) {
  PixelSet lit;
  for (int y = vpTop; y <= vpBottom; ++y) {
    for (int x = vpLeft; x <= vpRight; ++x) {
      if (r.at(x, y) != 0) lit.insert({x, y});
    }
  }
  return lit;
}

// The outline of r = 8 by vertical offset from the centre, as the circle rule works it out.
PixelSet bobOutline(int xc, int yc) {
  PixelSet s;
  for (int dy : {-6, 6}) {
    for (int dx = -2; dx <= 2; ++dx) s.insert({xc + dx, yc + dy});
  }
  for (int dy : {-5, 5}) {
    for (int dx : {-4, -3, 3, 4}) s.insert({xc + dx, yc + dy});
  }
  for (int dy : {-4, 4}) {
    for (int dx : {-6, -5, 5, 6}) s.insert({xc + dx, yc + dy});
  }
  for (int dy : {-3, -2, 2, 3}) {
    for (int dx : {-7, 7}) s.insert({xc + dx, yc + dy});
  }
  for (int dy : {-1, 0, 1}) {
    for (int dx : {-8, 8}) s.insert({xc + dx, yc + dy});
  }
  return s;
}

// The 5 x 3 block's border: all of it but the centre and its left and right neighbours.
PixelSet pivotOutline(int xc, int yc) {
  PixelSet s;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (dy == 0 && dx >= -1 && dx <= 1) continue;
      s.insert({xc + dx, yc + dy});
    }
  }
  return s;
}

// Every pixel on or between an outline's leftmost and rightmost pixels of each of its rows.
PixelSet filledBetween(const PixelSet& outline) {
  PixelSet s;
  for (const auto& [x, y] : outline) {
    int lo = x, hi = x;
    for (const auto& [ox, oy] : outline) {
      if (oy == y) {
        lo = std::min(lo, ox);
        hi = std::max(hi, ox);
      }
    }
    for (int i = lo; i <= hi; ++i) s.insert({i, y});
  }
  return s;
}

// A screen with the framed viewport but no world window: points are pixel offsets from the
// viewport's top-left corner, so a test can name exact pixels.
struct PixelScreen {
  HeadlessHost host;
  Screen screen{host};
  PixelScreen() {
    screen.setMode();
    screen.setViewport(vpLeft, vpTop, vpRight, vpBottom, 0, 14);
  }
};

PointF at(int x, int y) {
  return PointF{float(x - vpLeft), float(y - vpTop)};
}

TEST(StartUp, LeavesTheFramedViewportOnLightBlue) {
  auto p = std::make_unique<Prepared>();
  const Raster& r = p->screen.raster();
  struct Case {
    int x, y, colour;
  };
  for (const Case& c :
       {Case{0, 0, 9}, Case{48, 10, 9}, Case{49, 11, 14}, Case{571, 313, 14}, Case{310, 11, 14},
        Case{50, 12, 0}, Case{570, 312, 0}, Case{310, 162, 0}, Case{639, 349, 9}}) {
    EXPECT_EQ(r.at(c.x, c.y), c.colour) << "pixel (" << c.x << "," << c.y << ")";
  }
  EXPECT_TRUE(samePicture(r, *startUpPicture()));

  const Viewport& vp = p->screen.viewport();
  EXPECT_EQ(std::make_pair(vp.left, vp.top), std::make_pair(50, 12));
  EXPECT_EQ(std::make_pair(vp.right, vp.bottom), std::make_pair(570, 312));
}

TEST(StartUp, WindowCornersAreTheDecimalsCutTowardsZero) {
  auto p = std::make_unique<Prepared>();
  const WorldWindow& w = p->screen.worldWindow();
  ASSERT_TRUE(w.set);
  struct Corner {
    const char* name;
    double held;
    float stored;
    double decimal;
  };
  for (const Corner& c :
       {Corner{"left", w.x1, worldLeft, -2.52}, Corner{"bottom", w.y1, worldBottom, -0.36},
        Corner{"right", w.x2, worldRight, 2.52}, Corner{"top", w.y2, worldTop, 3.24}}) {
    SCOPED_TRACE(c.name);
    // Held in double exactly as the single-precision value.
    EXPECT_EQ(c.held, static_cast<double>(c.stored));
    // No larger in magnitude than the decimal, and the next float away from zero is larger.
    EXPECT_LE(std::fabs(static_cast<double>(c.stored)), std::fabs(c.decimal));
    const float away = std::nextafter(c.stored, c.stored < 0 ? -1e9f : 1e9f);
    EXPECT_GT(std::fabs(static_cast<double>(away)), std::fabs(c.decimal));
  }
  // Bottom and top are the corners where cutting and rounding to nearest part.
  EXPECT_NE(worldBottom, -0.36f);
  EXPECT_NE(worldTop, 3.24f);
  EXPECT_NEAR(w.scaleX, 103.1746, 1e-4);
  EXPECT_NEAR(w.scaleY, 83.3333, 1e-4);
}

TEST(Mapping, WorldPointsLandOnTheirPixels) {
  struct Case {
    float wx, wy;
    int px, py;
  };
  for (const Case& c : {Case{-2.52f, 3.24f, 50, 12}, Case{2.52f, -0.36f, 570, 312},
                        Case{0, 0, 310, 282}, Case{0, 3, 310, 32}, Case{1, 1, 413, 199}}) {
    auto p = std::make_unique<Prepared>();
    // A line whose ends coincide lights the one pixel the point maps to.
    p->screen.drawLine(PointF{c.wx, c.wy}, PointF{c.wx, c.wy}, 15);
    EXPECT_EQ(litPixels(p->screen.raster()), (PixelSet{{c.px, c.py}}))
        << "world (" << c.wx << "," << c.wy << ")";
  }
}

TEST(Mapping, HalvesRoundToTheEvenNeighbour) {
  struct Case {
    double v, rounded;
  };
  for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2},
                        Case{-2.5, -2}, Case{0.49999999999999994, 0}, Case{2.5000000000000004, 3},
                        Case{-3.7, -4}, Case{1e300, 1e300}}) {
    EXPECT_EQ(roundHalfEven(c.v), c.rounded) << c.v;
  }

  // Through the screen: without a window a point is a pixel offset, rounded the same way.
  PixelScreen s;
  for (float offset : {0.5f, 1.5f, 2.5f, 3.5f})
    s.screen.drawLine({offset, 0.5f}, {offset, 0.5f}, 15);
  EXPECT_EQ(litPixels(s.screen.raster()), (PixelSet{{50, 12}, {52, 12}, {54, 12}}));
}

TEST(Circle, WorldRadiiGiveTheListedOutlines) {
  struct Case {
    float radius;
    PixelSet expected;
  };
  for (const Case& c : {Case{0.02f, pivotOutline(413, 199)}, Case{0.075f, bobOutline(413, 199)}}) {
    auto p = std::make_unique<Prepared>();
    p->screen.drawCircle(PointF{1, 1}, c.radius, 12);
    const PixelSet lit = litPixels(p->screen.raster());
    EXPECT_EQ(lit, c.expected) << "radius " << c.radius;
    EXPECT_EQ(lit.size(), c.radius < 0.05f ? 12u : 40u);
  }
}

// Every colour but `avoid`, in a pattern that varies along both axes.
void fillWithPattern(Screen& screen, int avoid) {
  for (int x = vpLeft; x <= vpRight; ++x) {
    int colour = x % 16 == avoid ? (avoid + 1) % 16 : x % 16;
    screen.drawLine(at(x, vpTop), at(x, vpBottom), colour);
  }
  for (int y = vpTop; y <= vpBottom; y += 3) {
    int colour = (y / 3) % 16 == avoid ? (avoid + 5) % 16 : (y / 3) % 16;
    screen.drawLine(at(vpLeft, y), at(vpRight, y), colour);
  }
}

TEST(Paint, FillsExactlyTheInsideOfAnOutlineWhateverItsColours) {
  PixelScreen s;
  fillWithPattern(s.screen, 12);
  const Raster before = s.screen.raster();
  s.screen.drawCircle(at(300, 150), 8, 12);
  s.screen.paint(at(300, 150), 12);

  const PixelSet disc = filledBetween(bobOutline(300, 150));
  EXPECT_EQ(disc.size(), 165u);  // 17 + 2 x (17 + 15 + 15 + 13 + 9 + 5)
  const Raster& r = s.screen.raster();
  for (int y = 0; y < Raster::height; ++y) {
    for (int x = 0; x < Raster::width; ++x) {
      const int expected = disc.count({x, y}) ? 12 : before.at(x, y);
      ASSERT_EQ(r.at(x, y), expected) << "pixel (" << x << "," << y << ")";
    }
  }
}

TEST(Paint, IsHeldByTheViewportBounds) {
  // No frame: the black surround touches the viewport, and only its bounds stop the fill.
  HeadlessHost host;
  Screen screen(host);
  screen.setMode();
  screen.setViewport(100, 100, 200, 150, 0, Screen::noColour);
  screen.paint(PointF{20, 20}, 5);
  const Raster& r = screen.raster();
  for (int y = 0; y < Raster::height; ++y) {
    for (int x = 0; x < Raster::width; ++x) {
      const bool inside = x >= 100 && x <= 200 && y >= 100 && y <= 150;
      ASSERT_EQ(r.at(x, y), inside ? 5 : 0) << "pixel (" << x << "," << y << ")";
    }
  }
}

TEST(Paint, ChangesNothingFromASeedOutsideOrAlreadyColoured) {
  PixelScreen s;
  fillWithPattern(s.screen, 12);
  s.screen.drawCircle(at(300, 150), 8, 12);
  const Raster before = s.screen.raster();
  for (PointF seed : {at(20, 20), at(49, 150), at(571, 150), at(300, 11), at(300, 313),
                      at(300, 144) /* on the outline */}) {
    s.screen.paint(seed, 12);
  }
  EXPECT_TRUE(samePicture(s.screen.raster(), before));
}

TEST(Circle, CentreBelowTheViewportShowsOnlyItsArcAndPaintsNothing) {
  PixelScreen s;
  s.screen.drawCircle(at(300, 316), 8, 12);
  PixelSet arc;
  for (const Pixel& p : bobOutline(300, 316)) {
    if (p.second <= vpBottom) arc.insert(p);
  }
  ASSERT_FALSE(arc.empty());
  EXPECT_EQ(litPixels(s.screen.raster()), arc);
  const Raster before = s.screen.raster();
  s.screen.paint(at(300, 316), 12);
  EXPECT_TRUE(samePicture(s.screen.raster(), before));
}

TEST(Circle, CutByTheBottomBoundIsFilledDownToTheBottomRow) {
  PixelScreen s;
  s.screen.drawCircle(at(300, 308), 8, 12);
  s.screen.paint(at(300, 308), 12);
  PixelSet expected;
  for (const Pixel& p : filledBetween(bobOutline(300, 308))) {
    if (p.second <= vpBottom) expected.insert(p);
  }
  EXPECT_EQ(litPixels(s.screen.raster()), expected);
  EXPECT_EQ(s.screen.raster().at(300, vpBottom), 12);
  EXPECT_EQ(s.screen.raster().at(300, vpBottom + 1), 14);  // the frame is untouched
}

// Checks the line rule: both ends lit, one pixel per step along the major axis, each touching
// the last.
void expectSolid(const PixelSet& lit, Pixel from, Pixel to) {
  ASSERT_TRUE(lit.count(from)) << "start not lit";
  ASSERT_TRUE(lit.count(to)) << "end not lit";
  const bool steep = std::abs(to.second - from.second) > std::abs(to.first - from.first);
  const int lo = steep ? std::min(from.second, to.second) : std::min(from.first, to.first);
  const int hi = steep ? std::max(from.second, to.second) : std::max(from.first, to.first);
  EXPECT_EQ(lit.size(), static_cast<std::size_t>(hi - lo + 1));
  std::vector<int> minor(static_cast<std::size_t>(hi - lo + 1), -1);
  for (const auto& [x, y] : lit) {
    const int major = steep ? y : x;
    ASSERT_GE(major, lo);
    ASSERT_LE(major, hi);
    ASSERT_EQ(minor[static_cast<std::size_t>(major - lo)], -1) << "two pixels on " << major;
    minor[static_cast<std::size_t>(major - lo)] = steep ? x : y;
  }
  for (std::size_t i = 1; i < minor.size(); ++i) EXPECT_LE(std::abs(minor[i] - minor[i - 1]), 1);
}

TEST(Line, IsSolidWithBothEndsLit) {
  struct Case {
    Pixel from, to;
  };
  for (const Case& c :
       {Case{{60, 20}, {400, 90}}, Case{{400, 90}, {60, 20}}, Case{{100, 300}, {130, 20}},
        Case{{130, 20}, {100, 300}}, Case{{200, 200}, {260, 140}}, Case{{70, 50}, {500, 50}},
        Case{{333, 300}, {333, 13}}, Case{{90, 100}, {91, 300}}, Case{{250, 250}, {250, 250}}}) {
    PixelScreen s;
    s.screen.drawLine(at(c.from.first, c.from.second), at(c.to.first, c.to.second), 15);
    SCOPED_TRACE("line (" + std::to_string(c.from.first) + "," + std::to_string(c.from.second) +
                 ") to (" + std::to_string(c.to.first) + "," + std::to_string(c.to.second) + ")");
    expectSolid(litPixels(s.screen.raster()), c.from, c.to);
  }
}

TEST(Line, IsClippedToTheViewport) {
  {
    // From inside to far below: it ends on the bottom row.
    auto p = std::make_unique<Prepared>();
    p->screen.drawLine(PointF{0, 1}, PointF{0.5f, -1e6f}, 15);
    const PixelSet lit = litPixels(p->screen.raster());
    EXPECT_TRUE(lit.count({310, 199}));
    int lowest = 0;
    for (const Pixel& px : lit) lowest = std::max(lowest, px.second);
    EXPECT_EQ(lowest, vpBottom);
    EXPECT_TRUE(surroundIntact(p->screen.raster()));
  }
  {
    // Both ends far outside: what crosses the viewport is drawn edge to edge, one per column.
    PixelScreen s;
    s.screen.drawLine(at(-3000, 150), at(4000, 160), 15);
    const PixelSet lit = litPixels(s.screen.raster());
    std::set<int> columns;
    for (const Pixel& px : lit) columns.insert(px.first);
    EXPECT_EQ(lit.size(), static_cast<std::size_t>(vpRight - vpLeft + 1));
    EXPECT_EQ(columns.size(), lit.size());
  }
  {
    // Wholly outside: nothing at all.
    PixelScreen s;
    const Raster before = s.screen.raster();
    s.screen.drawLine(at(0, 0), at(639, 5), 15);
    s.screen.drawLine(at(600, 20), at(630, 340), 15);
    EXPECT_TRUE(samePicture(s.screen.raster(), before));
  }
}

TEST(Text, CellsAndCursorFollowTheGrid) {
  auto p = std::make_unique<Prepared>();
  Screen& screen = p->screen;
  auto expected = startUpPicture();

  screen.setTextColor(11);
  screen.locate(10, 10);
  screen.printLine("W");
  renderText(*expected, 10, 10, 11, "W");
  EXPECT_TRUE(samePicture(screen.raster(), *expected));
  // The glyph lies in pixels 72 to 79 across and 126 to 139 down.
  PixelSet lit = litPixels(screen.raster());
  ASSERT_FALSE(lit.empty());
  for (const auto& [x, y] : lit) {
    EXPECT_TRUE(x >= 72 && x <= 79 && y >= 126 && y <= 139) << x << "," << y;
  }
  EXPECT_EQ(screen.cursorRow(), 11);
  EXPECT_EQ(screen.cursorColumn(), 1);

  screen.locate(16, 10);
  screen.printLine("The Upturned Tower of Pendulums");
  EXPECT_EQ(screen.cursorRow(), 17);
  EXPECT_EQ(screen.cursorColumn(), 1);

  // Clearing erases the text and nothing else, and leaves the cursor where it was.
  screen.clearViewport();
  EXPECT_TRUE(samePicture(screen.raster(), *startUpPicture()));
  EXPECT_EQ(screen.cursorRow(), 17);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

// Values that no drawing call of the program makes, but a diverged simulation might.
constexpr float hostile[] = {
    std::numeric_limits<float>::quiet_NaN(),
    std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(),
    3.4e38f,
    -3.4e38f,
    std::numeric_limits<float>::denorm_min(),
    -1e-40f,
    0.0f,
    1.0f,
    -1e9f,
    2.0e9f,
    300.0f,
};

void hostileBattery(Screen& screen) {
  int colour = 0;
  auto next = [&colour] { return colour = (colour + 1) % 16; };
  for (float ax : hostile) {
    for (float ay : hostile) {
      const PointF a{ax, ay};
      for (float bx : hostile) {
        for (float by : hostile) screen.drawLine(a, PointF{bx, by}, next());
      }
      for (float radius :
           {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
            3.4e38f, -8.0f, 1e-45f, 0.0f, 0.075f, 8.0f, 600.0f, 700.0f, 70000.0f}) {
        screen.drawCircle(a, radius, next());
      }
      screen.paint(a, next());
      // Colours the system never passes draw nothing rather than something out of range.
      for (int bad : {-1, 16, 255, 1 << 20}) {
        screen.drawLine(a, PointF{1, 1}, bad);
        screen.drawCircle(a, 0.075f, bad);
        screen.paint(a, bad);
      }
    }
  }
  for (int bad : {-1, 16, 255}) {
    screen.drawLine(PointF{0, 0}, PointF{1, 1}, bad);
    screen.drawCircle(PointF{0, 1}, 0.075f, bad);
    screen.paint(PointF{0.3f, 1.3f}, bad);
  }
}

TEST(Hostile, CoordinatesNeverWriteOutsideTheViewport) {
  {
    auto p = std::make_unique<Prepared>();
    hostileBattery(p->screen);
    EXPECT_TRUE(surroundIntact(p->screen.raster()));
  }
  {
    // Without a window the values are pixel offsets, converted along another path.
    HeadlessHost host;
    Screen screen(host);
    screen.setMode();
    screen.paint(PointF{1, 1}, 9);
    screen.setViewport(vpLeft, vpTop, vpRight, vpBottom, 0, 14);
    hostileBattery(screen);
    EXPECT_TRUE(surroundIntact(screen.raster()));
  }
}

TEST(Keys, PollGivesPressesOnePerPollInOrder) {
  HeadlessHost host{std::vector<Item>(6, HeadlessHost::nothing())};
  Screen screen(host);
  screen.setMode();
  EXPECT_TRUE(screen.pollKey().empty());
  screen.keys().push(KeyPress::character('a'));
  screen.keys().push(KeyPress::extended(72));
  screen.keys().push(KeyPress::character('B'));
  EXPECT_TRUE(screen.pollKey().is('a'));
  const KeyPress up = screen.pollKey();
  ASSERT_EQ(up.length, 2);
  EXPECT_EQ(up.chars[0], 0);
  EXPECT_EQ(static_cast<std::uint8_t>(up.chars[1]), 72);
  EXPECT_TRUE(screen.pollKey().is('B'));
  EXPECT_TRUE(screen.pollKey().empty());
  // Every poll shows the raster first.
  EXPECT_EQ(host.refreshes(), 5u);
}

TEST(Keys, QueueHasAFixedCapacityAndDropsWhenFull) {
  KeyQueue q;
  for (std::size_t i = 0; i < KeyQueue::capacity; ++i) {
    ASSERT_TRUE(q.push(KeyPress::character(static_cast<char>('0' + i % 64))));
  }
  EXPECT_FALSE(q.push(KeyPress::character('!')));
  EXPECT_EQ(q.size(), KeyQueue::capacity);
  EXPECT_FALSE(q.push(KeyPress::none()));
  // The presses kept are the oldest, still in order; after one is taken there is room again.
  EXPECT_TRUE(q.pop().is('0'));
  EXPECT_TRUE(q.push(KeyPress::character('#')));
  for (std::size_t i = 1; i < KeyQueue::capacity; ++i) {
    ASSERT_TRUE(q.pop().is(static_cast<char>('0' + i % 64))) << i;
  }
  EXPECT_TRUE(q.pop().is('#'));
  EXPECT_TRUE(q.pop().empty());
}

}  // namespace
}  // namespace pendulums::test
