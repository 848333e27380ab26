// The laboratory's saves from the core: the run so far and the map as CSV, and the run's stop at a
// model time.
#include "laboratory/lab_run_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "laboratory/lab_address.h"
#include "laboratory/lab_layout.h"
#include "laboratory/lab_view.h"
#include "tests/unit/laboratory/lab_run.h"

namespace pendulums::test {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LabRunRecord, KeepsTheLastTenMinutesOfModelTimeAndWritesTheRendererHeader) {
  LabState lab = makeLabState(resolveLabStart(LabSettings{}));
  LabRunRecord record;
  // More rows than the ring holds: the oldest give way; of those left only the last 600 of
  // model time are written.
  const int samples = LabRunRecord::capacity + 500;
  for (int i = 1; i <= samples; ++i) {
    lab.steps = i;
    lab.state.t() = i * 0.05;
    lab.state.theta(0) = i;
    record.sample(lab);
  }
  ASSERT_EQ(record.size(), LabRunRecord::capacity);
  EXPECT_EQ(record.row(0).step, 501);
  std::string csv;
  writeLabRunCsv(record, csv);
  const std::vector<std::string> lines = linesOf(csv);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("# pendulums laboratory run: 3 links, a ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("the last 600.00 time units of model time (at most 600)"),
            std::string::npos)
      << lines[0];
  EXPECT_EQ(lines[1], "step,t,theta1,theta2,theta3,omega1,omega2,omega3");
  // t = 0.05 i: the last is 1025.0, so the first kept is t = 425.0, step 8500.
  const double last = samples * 0.05;
  long long firstStep = 0;
  std::sscanf(lines[2].c_str(), "%lld", &firstStep);
  EXPECT_GE(firstStep * 0.05, last - 600 - 1e-9);
  EXPECT_LT((firstStep - 1) * 0.05, last - 600);
  EXPECT_EQ(lines.size() - 2, static_cast<std::size_t>(samples - firstStep + 1));
  char expected[200];
  std::snprintf(expected, sizeof expected, "%d,%.17g,%.17g,%.17g,%.17g,0,0,0", samples, last,
                static_cast<double>(samples), lab.state.theta(1), lab.state.theta(2));
  EXPECT_EQ(lines.back(), expected);

  record.clear();
  writeLabRunCsv(record, csv);
  EXPECT_EQ(linesOf(csv).size(), 2u) << "an empty run is its comment and header";
}

TEST(LabRunRecord, ASmallerRingWrapsAtItsOwnSize) {
  LabState lab = makeLabState(resolveLabStart(LabSettings{}));
  LabRunRecord record(3);
  for (int i = 1; i <= 7; ++i) {
    lab.steps = i;
    record.sample(lab);
    ASSERT_EQ(record.size(), std::min(i, 3));
  }
  EXPECT_EQ(record.row(0).step, 5);
  EXPECT_EQ(record.row(2).step, 7);
}

TEST(LabRunRecord, OneRowAfterEachRefreshThatSteppedClearedByAReset) {
  LabSettings settings;
  settings.links = 2;
  LabRun run(settings, "____ ___ __r__");
  run.run();
  const LabRunRecord& record = run.lab->runRecord();
  // The pause's refreshes take no steps; the reset empties the ring, and the refresh of the
  // key after it steps again; the last row is the state the run ended in.
  ASSERT_EQ(record.size(), 3);
  const LabState& seen = run.lab->state();
  EXPECT_EQ(record.row(2).step, seen.steps);
  EXPECT_EQ(record.row(2).t, seen.state.t());
  EXPECT_EQ(record.row(2).theta[1], seen.state.theta(1));
  EXPECT_EQ(record.row(2).omega[0], seen.state.omega(0));
  EXPECT_EQ(record.row(1).step, run.watch.refreshes.back().steps);
  EXPECT_EQ(record.links(), 2);
}

TEST(LabMapCsv, OneRowPerFoundCellWithItsOwnVerdict) {
  ChainParams p;
  p.links = 1;
  p.c = 0.1;
  LabMap map;
  map.restart(p);
  map.advance(200000);
  ASSERT_GT(map.found(), 0);
  ASSERT_FALSE(map.complete());
  std::string csv;
  writeLabMapCsv(map, csv);
  const std::vector<std::string> lines = linesOf(csv);
  ASSERT_EQ(lines[0], "a,w,maxModulus,stable");
  ASSERT_EQ(static_cast<int>(lines.size()) - 1, map.found());
  int stable = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    double a = 0, w = 0, m = 0;
    int s = -1;
    ASSERT_EQ(std::sscanf(lines[i].c_str(), "%lf,%lf,%lf,%d", &a, &w, &m, &s), 4) << lines[i];
    const int row = static_cast<int>((a - LabMap::aLeast) / LabMap::cellA);
    const int column = static_cast<int>((w - LabMap::wLeast) / LabMap::cellW);
    ASSERT_TRUE(map.ownVerdict(column, row)) << lines[i];
    ChainParams q = p;
    q.a = LabMap::cellCentreA(row);
    q.w = LabMap::cellCentreW(column);
    const ChainFloquetResult r = computeChainFloquet(q);
    char expected[128];
    std::snprintf(expected, sizeof expected, "%.9g,%.9g,%.9g,%d", q.a, q.w, r.maxModulus,
                  r.stable ? 1 : 0);
    EXPECT_EQ(lines[i], expected);
    stable += s;
  }
  EXPECT_GT(stable, 0);
}

TEST(LabStopAt, PausesAtTheFirstStepThatReachesItAndAgainAfterAReset) {
  LabSettings settings;
  settings.stopAt = 0.25;
  // Stopped; Space goes on past it without a stop; r re-arms it.
  LabRun run(settings, "__________ _____r__________");
  run.run();
  const LabState& lab = run.lab->state();
  EXPECT_TRUE(lab.paused);
  EXPECT_TRUE(lab.stoppedAtTime);
  EXPECT_GE(lab.state.t(), 0.25);
  // Where it stopped: the first step's time at or past 0.25.
  const std::vector<ChainState>& steps = run.watch.steps;
  int stops = 0;
  for (std::size_t i = 1; i < steps.size(); ++i) {
    if (steps[i].t() >= 0.25 && steps[i - 1].t() < 0.25) {
      ++stops;
      // The refresh after it shows the same state: nothing stepped past it.
      bool seen = false;
      for (const LabWatch::Seen& r : run.watch.refreshes) seen = seen || r.state.v == steps[i].v;
      EXPECT_TRUE(seen) << "step " << i;
    }
  }
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(lab.state.t(), steps.back().t());
  LabReadoutLine lines[labReadoutLines];
  formatLabReadout(lab, lines);
  EXPECT_STREQ(lines[5].text, "paused at t = 0.25");
  // The latest stop the options allow still fits the readout's line.
  LabState latest = lab;
  latest.stopAt = stopAtMost;
  formatLabReadout(latest, lines);
  EXPECT_LE(std::strlen(lines[5].text), static_cast<std::size_t>(lab_layout::readoutWidth))
      << lines[5].text;
  EXPECT_EQ(std::string(lines[5].text).rfind("paused at t = ", 0), 0u) << lines[5].text;
}

TEST(LabStopAt, TheAddressAndTheOptionsTakeItWithinRange) {
  struct Case {
    const char* text;
    bool ok;
    double stopAt;
  };
  const Case cases[] = {{"stop=2.5", true, 2.5}, {"stop=0", true, 0},
                        {"stop=1e6", true, 1e6}, {"stop=1000001", false, -1},
                        {"stop=-1", false, -1},  {"stop=x", false, -1},
                        {"stop=", false, -1},    {"stop=nan", false, -1}};
  for (const Case& c : cases) {
    LabSettings settings;
    std::string error;
    EXPECT_EQ(parseLabAddress(c.text, settings, error), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(settings.stopAt, c.stopAt) << c.text;
    } else {
      EXPECT_NE(error.find("stop"), std::string::npos) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
  }
  LabSettings options;
  std::string error;
  EXPECT_TRUE(setLabValue(options, "stop-at", "12.5", error));
  EXPECT_EQ(options.stopAt, 12.5);

  // Written back when set, and read again as the same.
  const LabStart start = resolveLabStart(LabSettings{});
  char text[400];
  LabAddressExtras extras;
  writeLabAddress(start.params, start.state, text, sizeof text, extras);
  EXPECT_EQ(std::string(text).find("stop"), std::string::npos) << text;
  extras.stopAt = 0.1;
  writeLabAddress(start.params, start.state, text, sizeof text, extras);
  EXPECT_NE(std::string(text).find("&stop=0.1"), std::string::npos) << text;
  LabSettings back;
  ASSERT_TRUE(parseLabAddress(text, back, error)) << error;
  EXPECT_EQ(back.stopAt, 0.1);
}

TEST(LabNotice, StandsInTheKeyBandCutToItsWidthThenGivesWay) {
  LabRun run(LabSettings{}, "");
  const std::string longLine(120, 'x');
  run.lab->showNotice(longLine);
  EXPECT_EQ(std::string(run.lab->notice()), std::string(labKeyBandWidth, 'x'));
  for (int i = 0; i < Laboratory::noticeRefreshes - 1; ++i) run.lab->refreshWork();
  EXPECT_STRNE(run.lab->notice(), "");
  run.lab->refreshWork();
  EXPECT_STREQ(run.lab->notice(), "");
}

}  // namespace
}  // namespace pendulums::test

namespace pendulums::test {
namespace {

TEST(LabRecordKey, TurnsTheWindowsRecordingOnAndOffAndShowsItsLength) {
  LabRun on(LabSettings{}, "_g_");
  on.run();
  EXPECT_TRUE(on.lab->recording());
  on.lab->showRecording(12.34);
  EXPECT_STREQ(on.lab->notice(), "REC 12.3 s");
  // Shown afresh each refresh while it records; gone soon after it stops.
  on.lab->refreshWork();
  on.lab->refreshWork();
  EXPECT_STREQ(on.lab->notice(), "");
  LabRun off(LabSettings{}, "_g_g");
  off.run();
  EXPECT_FALSE(off.lab->recording());
}

}  // namespace
}  // namespace pendulums::test
