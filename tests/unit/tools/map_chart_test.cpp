#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "sim/chain_floquet.h"
#include "tools/stability/chart.h"
#include "tools/stability/stability_map.h"

namespace pendulums {
namespace {

MapGrid coarseGrid() {
  MapGrid g;
  g.na = 25;  // every 0.005 over the default 0 to 0.12
  g.nw = 33;  // every 5 over the default 0 to 160
  return g;
}

TEST(StabilityMap, ThreadsChangeNothingAndEveryPointIsCounted) {
  const MapGrid g = coarseGrid();
  std::atomic<std::size_t> done{0};
  const StabilityMap one = computeStabilityMap(g, ChainParams{}, 1);
  const StabilityMap many = computeStabilityMap(g, ChainParams{}, 7, &done);
  EXPECT_EQ(done.load(), g.points());
  ASSERT_EQ(one.maxModulus.size(), g.points());
  EXPECT_EQ(one.maxModulus, many.maxModulus);
  EXPECT_EQ(one.stable, many.stable);
  // Both ends of both ranges are grid points; a = 0 is the still pivot.
  EXPECT_EQ(g.a(g.na - 1), g.aMax);
  EXPECT_EQ(g.w(g.nw - 1), g.wMax);
  for (int j = 0; j < g.nw; ++j) EXPECT_FALSE(one.stable[one.index(0, j)]);
  // (a, w) = (0.04, 70) is row 8, column 14, scene 3's point.
  ASSERT_DOUBLE_EQ(g.a(8), 0.04);
  ASSERT_DOUBLE_EQ(g.w(14), 70);
  EXPECT_TRUE(one.stable[one.index(8, 14)]);
}

TEST(StabilityMap, CsvHasOneRowPerPoint) {
  MapGrid g;
  g.aMin = 0.02;
  g.aMax = 0.04;
  g.wMin = 0;
  g.wMax = 70;
  g.na = 2;
  g.nw = 2;
  const std::string csv = stabilityCsv(computeStabilityMap(g, ChainParams{}, 2));
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "a,w,maxModulus,stable");
  // w = 0 has no period: infinite modulus, unstable.
  std::getline(in, line);
  EXPECT_EQ(line, "0.02,0,inf,0");
  std::getline(in, line);
  EXPECT_EQ(line.rfind("0.02,70,", 0), 0u);
  std::getline(in, line);
  EXPECT_EQ(line, "0.04,0,inf,0");
  std::getline(in, line);
  EXPECT_EQ(line, "0.04,70,0.991064185,1");
  EXPECT_FALSE(std::getline(in, line));
}

ChainParams chain(int links) {
  ChainParams p;
  p.links = links;
  return p;
}

class ChartTest : public testing::Test {
 protected:
  void SetUp() override { draw(3); }
  void draw(int links) {
    map_ = computeStabilityMap(coarseGrid(), chain(links), 4);
    drawStabilityChart(canvas_, map_);
  }
  // The pixel of (a, w) on the default ranges.
  int px(double w) const {
    return static_cast<int>(std::lround(ChartLayout::left + w / 160 * 560));
  }
  int py(double a) const {
    return static_cast<int>(std::lround(ChartLayout::bottom - a / 0.12 * 280));
  }
  int at(int x, int y) const { return canvas_.raster().at(x, y); }

  Canvas canvas_;
  StabilityMap map_;
};

TEST_F(ChartTest, RegionsFrameAndSurround) {
  EXPECT_EQ(at(2, 345), ChartColours::surround);
  EXPECT_EQ(at(ChartLayout::left - 1, 200), ChartColours::frame);
  EXPECT_EQ(at(ChartLayout::right + 1, ChartLayout::bottom + 1), ChartColours::frame);
  EXPECT_EQ(at(px(120), py(0.05)), ChartColours::stable);
  EXPECT_EQ(at(px(30), py(0.09)), ChartColours::unstable);
  EXPECT_EQ(at(px(130), py(0.005)), ChartColours::unstable);
}

TEST_F(ChartTest, ClassicalBandAndScenesAreDrawnOverTheMap) {
  const ChainClassicalBand band = chainClassicalBand(ChainParams{});
  EXPECT_EQ(at(px(130), py(band.upperA())), ChartColours::classical);
  EXPECT_EQ(at(px(100), py(band.lowerA(100))), ChartColours::classical);
  // Scenes 3 to 7 share one marker, and its label is printed in the cells to its right.
  EXPECT_EQ(at(px(70), py(0.04)), ChartColours::scene);
  EXPECT_EQ(at(px(40), py(0.06)), ChartColours::scene);
  int lit = 0;
  const int row = py(0.04) / Canvas::cellHeight;
  for (int y = row * Canvas::cellHeight; y < (row + 1) * Canvas::cellHeight; ++y) {
    for (int x = px(70) + 8; x < px(70) + 8 + 3 * Canvas::cellWidth; ++x) {
      lit += at(x, y) == ChartColours::text;
    }
  }
  EXPECT_GT(lit, 20);
  // Scene 2 (a = 0) sits on the axis, the bottom row of the plot.
  EXPECT_EQ(at(px(70), ChartLayout::bottom), ChartColours::scene);
}

TEST_F(ChartTest, SceneLegendMarker) {
  EXPECT_EQ(at(Canvas::cellWidth * 62 + 4, Canvas::cellHeight + 7), ChartColours::scene);
}

// Every chain gets its own classical band; the scenes' points, the three links' own, and their
// legend are left out for the others.
class OtherChainChartTest : public ChartTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override { draw(GetParam()); }
};

TEST_P(OtherChainChartTest, OwnBandAndNoScenes) {
  const ChainClassicalBand band = chainClassicalBand(chain(GetParam()));
  if (band.upperA() < 0.12) {
    EXPECT_EQ(at(px(130), py(band.upperA())), ChartColours::classical);
  }
  for (double w : {60.0, 100.0, 140.0}) {
    EXPECT_EQ(at(px(w), py(band.lowerA(w))), ChartColours::classical) << "w " << w;
  }
  EXPECT_NE(at(px(70), py(0.04)), ChartColours::scene);
  EXPECT_NE(at(px(40), py(0.06)), ChartColours::scene);
  EXPECT_EQ(at(Canvas::cellWidth * 62 + 4, Canvas::cellHeight + 7), ChartColours::surround);
}
INSTANTIATE_TEST_SUITE_P(Links, OtherChainChartTest, testing::Values(1, 2, 4, 5));

}  // namespace
}  // namespace pendulums
