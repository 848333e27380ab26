// The laboratory at the ends of its settings: whatever the tower does and however large the
// numbers grow, every pixel lands in its panel and every readout line in its room.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "laboratory/lab_actions.h"
#include "laboratory/lab_layout.h"
#include "laboratory/lab_view.h"
#include "tests/unit/laboratory/lab_run.h"

namespace pendulums::test {
namespace {

namespace L = lab_layout;

struct Extreme {
  const char* name;
  int links;
  double a, w, c;
  const char* keys;  // one per refresh, "_" for none
  double rodCentimetres = 20;
};

// The largest a, w and c for each number of links; the still, undamped pivot, where the tower
// falls and swings over; knocks on a held-up tower; and the motion lost just above the map.
const Extreme extremes[] = {
    {"most_1", 1, 1, 1000, 10, "____________________"},
    {"most_2", 2, 1, 1000, 10, "____________________"},
    {"most_3", 3, 1, 1000, 10, "____________________"},
    {"most_4", 4, 1, 1000, 10, "____________________"},
    {"most_5", 5, 1, 1000, 10, "____________________"},
    {"most_a_undamped_5", 5, 1, 1000, 0, "]]]]]]]]]]"},
    {"falling_4", 4, 0, 0, 0, "+++++++++++++++++++++++++++++++++++++++++++++++++++++++"},
    {"falling_5", 5, 0, 0, 0, "+++++++]]]]]]]]]]]]]]]____________________________________"},
    {"knocked_3", 3, 0.04, 70, 0, "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]++++++++++++++++________"},
    {"knocked_1", 1, 0.1, 30, 0, "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[++++++++"},
    {"lost_3", 3, 0.13, 160, 0.2, "++++++++++++++++++++++++++++++++++++++++++++++++________"},
    {"least", 1, 0, 0, 0, "__________"},
    // The rod lengths' ends, and one between the steps that the keys then take to the end.
    {"most_5_shortest_rods", 5, 1, 1000, 10, "____________________", 1},
    {"most_5_longest_rods", 5, 1, 1000, 10, "____________________", 500},
    {"least_longest_rods", 1, 0, 0, 0, "----__________", 500},
    {"knocked_odd_length", 3, 0.123, 142, 0.05, "]]]]]]]]]]----llllllllll", 333.3},
};

void PrintTo(const Extreme& e, std::ostream* out) {
  *out << e.name;
}

bool inFramedBox(const L::Box& b, int x, int y) {
  return x >= b.left - 1 && x <= b.right + 1 && y >= b.top - 1 && y <= b.bottom + 1;
}

class LabRoom : public testing::TestWithParam<Extreme> {
 protected:
  void run() {
    const Extreme& e = GetParam();
    LabSettings s;
    s.links = e.links;
    s.a = e.a;
    s.w = e.w;
    s.c = e.c;
    s.aGiven = s.wGiven = s.cGiven = s.linksGiven = true;
    s.rodCentimetres = e.rodCentimetres;
    lab = std::make_unique<LabRun>(s, e.keys);
    lab->run();
  }
  std::unique_ptr<LabRun> lab;
};

TEST_P(LabRoom, EveryReadoutLineFitsItsRoom) {
  run();
  LabReadoutLine lines[labReadoutLines];
  formatLabReadout(lab->lab->state(), lines);
  for (const LabReadoutLine& line : lines) {
    EXPECT_LE(static_cast<int>(std::strlen(line.text)), L::readoutWidth) << line.text;
  }
  // The readout's columns end at the side panel's right edge.
  EXPECT_EQ((L::readoutColumn - 1 + L::readoutWidth) * Screen::cellWidth - 1, L::side.right);
}

// Outside the tower's and the side's panels (frames included) the picture is the background
// alone; and the tower, drawn by itself, stays within its own panel.
TEST_P(LabRoom, NothingIsDrawnOutsideItsPanel) {
  run();
  HeadlessHost host(std::vector<HeadlessHost::Item>{});
  Screen background(host);
  drawLabBackground(background);
  const Raster& shown = lab->screen.raster();
  const Raster& base = background.raster();
  int strays = 0;
  for (int y = 0; y < Raster::height; ++y)
    for (int x = 0; x < Raster::width; ++x) {
      if (inFramedBox(L::tower, x, y) || inFramedBox(L::side, x, y)) continue;
      if (shown.at(x, y) != base.at(x, y) && strays++ < 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") outside the panels";
      }
    }
  EXPECT_EQ(strays, 0);

  // The tower at every refresh of the run, each by itself.
  int outside = 0;
  for (const LabWatch::Seen& seen : lab->watch.refreshes) {
    LabState at = lab->lab->state();
    at.params = seen.params;
    at.state = seen.state;
    Screen tower(host);
    tower.setMode();
    drawLabTower(tower, at);
    for (int y = 0; y < Raster::height; ++y)
      for (int x = 0; x < Raster::width; ++x) {
        if (!inFramedBox(L::tower, x, y) && tower.raster().at(x, y) != 0 && outside++ < 5) {
          ADD_FAILURE() << "tower pixel (" << x << ", " << y << ") outside its panel at t "
                        << seen.state.t();
        }
      }
  }
  EXPECT_EQ(outside, 0);
}

// Every readout line and map label fits at every end of every setting, together: a, w, c, the
// rod length (between the steps too), the pace, the model time, the links.
TEST(LabRoomSweep, EveryLineFitsAtEveryEnd) {
  LabState lab = makeLabState(resolveLabStart(LabSettings{}));
  const double as[] = {0, 0.001, 0.123456789, 1};
  const double ws[] = {0, 0.001, 123.456789, 999.999, 1000};
  const double cs[] = {0, 0.05, 0.123456789, 9.95, 10};
  const double lengths[] = {1, 1.2345678, 333.333333, 499.99, 500};
  const double times[] = {0, 9.999, 123456.789, 1e15};
  const int paces[] = {LabState::slowestLevel, -1, 0, LabState::fastestLevel};
  LabReadoutLine lines[labReadoutLines];
  for (const double a : as)
    for (const double w : ws)
      for (const double c : cs)
        for (const double cm : lengths)
          for (const double t : times)
            for (const int pace : paces) {
              lab.params.links = pace == 0 ? 1 : maxLinks;
              lab.params.a = a;
              lab.params.w = w;
              lab.params.c = c;
              lab.units.rodCentimetres = cm;
              lab.state.t() = t;
              lab.speedLevel = pace;
              lab.lostAt = pace < 0 ? t : -1;
              formatLabReadout(lab, lines);
              for (const LabReadoutLine& line : lines) {
                ASSERT_LE(static_cast<int>(std::strlen(line.text)), L::readoutWidth)
                    << line.text << " at a " << a << " w " << w << " c " << c << " L " << cm
                    << " t " << t;
              }
            }
  for (const double cm : lengths) {
    LabUnits units;
    units.rodCentimetres = cm;
    const LabMapUnitLabels labels = labMapUnitLabels(units);
    EXPECT_LE(std::strlen(labels.aHigh), 4u) << labels.aHigh;
    EXPECT_LE(std::strlen(labels.aMiddle), 4u) << labels.aMiddle;
    for (const char* hertz : labels.hertz) EXPECT_LE(std::strlen(hertz), 4u) << hertz;
    EXPECT_LE(std::strlen(labels.hertz[4]), 3u) << labels.hertz[4];
  }
}

INSTANTIATE_TEST_SUITE_P(Extremes, LabRoom, testing::ValuesIn(extremes),
                         [](const testing::TestParamInfo<Extreme>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pendulums::test
