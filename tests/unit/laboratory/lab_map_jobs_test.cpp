// The map's cells found as jobs away from the refresh: handed out in order once per generation,
// brought back in any order, shown in order, and the same to the bit as the refresh's own slices.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "laboratory/lab_map.h"
#include "laboratory/lab_settings.h"
#include "laboratory/laboratory.h"
#include "tests/unit/laboratory/lab_run.h"

namespace pendulums::test {
namespace {

constexpr int cellCount = LabMap::columns * LabMap::rows;

ChainParams chainOf(int links, double c) {
  ChainParams p;
  p.links = links;
  p.c = c;
  return p;
}

std::vector<LabMapResult> allResults(LabMap& map) {
  std::vector<LabMapResult> results;
  LabMapJob job;
  while (map.nextJob(job)) results.push_back(computeLabMapCell(job));
  return results;
}

// Shown verdicts, own verdicts and moduli (bit for bit, NaN included) of every cell alike.
void expectSameCells(const LabMap& got, const LabMap& want) {
  for (int row = 0; row < LabMap::rows; ++row) {
    for (int column = 0; column < LabMap::columns; ++column) {
      ASSERT_EQ(got.shown(column, row), want.shown(column, row)) << column << " " << row;
      ASSERT_EQ(got.ownVerdict(column, row), want.ownVerdict(column, row)) << column << " " << row;
      if (!want.ownVerdict(column, row)) continue;
      const double a = got.maxModulus(column, row), b = want.maxModulus(column, row);
      ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << column << " " << row << " " << a << " " << b;
    }
  }
}

// The links and damping of the laboratory's extremes: one cell dearer than a slice at c = 10,
// the undamped unit circle at c = 0.
TEST(LabMapJobs, ShuffledResultsEndAsTheRefreshesOwnSlices) {
  struct Case {
    int links;
    double c;
  };
  for (const Case k : {Case{1, 0.2}, Case{3, 0.2}, Case{5, 10}, Case{2, 0}}) {
    SCOPED_TRACE(testing::Message() << k.links << " links, c " << k.c);
    LabMap inFrame;
    inFrame.restart(chainOf(k.links, k.c));
    while (!inFrame.complete()) inFrame.advance(Laboratory::mapWorkPerRefresh);

    LabMap outside;
    outside.restart(chainOf(k.links, k.c));
    std::vector<LabMapResult> results = allResults(outside);
    ASSERT_EQ(static_cast<int>(results.size()), cellCount);
    std::mt19937 random(static_cast<unsigned>(k.links));
    std::shuffle(results.begin(), results.end(), random);
    for (const LabMapResult& r : results) outside.accept(r);
    ASSERT_TRUE(outside.complete());
    expectSameCells(outside, inFrame);
  }
}

// Every picture on the way is one the slices pass through: the cells shown are always the
// first ones in the order, up to the first that has not come back.
TEST(LabMapJobs, ShowsACellOnlyAfterEveryCellBeforeIt) {
  const ChainParams p = chainOf(2, 0.2);
  // The slices' pictures after each cell: one Runge-Kutta step a slice finds at most one.
  std::vector<std::vector<LabMap::Cell>> passed(cellCount + 1);
  LabMap inFrame;
  inFrame.restart(p);
  const auto picture = [](const LabMap& map) {
    std::vector<LabMap::Cell> cells;
    for (int row = 0; row < LabMap::rows; ++row)
      for (int column = 0; column < LabMap::columns; ++column)
        cells.push_back(map.shown(column, row));
    return cells;
  };
  passed[0] = picture(inFrame);
  while (!inFrame.complete()) {
    if (inFrame.advance(1) == 1)
      passed[static_cast<std::size_t>(inFrame.found())] = picture(inFrame);
  }

  LabMap outside;
  outside.restart(p);
  std::vector<LabMapResult> results = allResults(outside);
  std::mt19937 random(7);
  std::shuffle(results.begin(), results.end(), random);
  std::vector<bool> back(cellCount, false);
  int firstMissing = 0;
  for (const LabMapResult& r : results) {
    const int shown = outside.accept(r);
    back[static_cast<std::size_t>(r.order)] = true;
    const int before = firstMissing;
    while (firstMissing < cellCount && back[static_cast<std::size_t>(firstMissing)]) ++firstMissing;
    ASSERT_EQ(shown, firstMissing - before);
    ASSERT_EQ(outside.found(), firstMissing);
    ASSERT_EQ(picture(outside), passed[static_cast<std::size_t>(firstMissing)]) << firstMissing;
  }
}

TEST(LabMapJobs, HandsOutEachCellOncePerGenerationInOrder) {
  LabMap map;
  map.restart(chainOf(3, 0.2));
  const std::uint32_t first = map.generation();
  LabMapJob job;
  for (int order = 0; order < cellCount; ++order) {
    ASSERT_TRUE(map.nextJob(job));
    ASSERT_EQ(job.order, order);
    ASSERT_EQ(job.generation, first);
    ASSERT_EQ(job.links, 3);
  }
  EXPECT_FALSE(map.nextJob(job));
  // The job's point is the cell's centre: the coarsest pass begins at the corner, then every
  // eighth column.
  map.restart(chainOf(4, 1.5));
  ASSERT_TRUE(map.nextJob(job));
  EXPECT_EQ(job.generation, first + 1);
  EXPECT_EQ(job.order, 0);
  EXPECT_EQ(job.links, 4);
  EXPECT_EQ(job.c, 1.5);
  EXPECT_EQ(job.a, LabMap::cellCentreA(0));
  EXPECT_EQ(job.w, LabMap::cellCentreW(0));
  ASSERT_TRUE(map.nextJob(job));
  EXPECT_EQ(job.w, LabMap::cellCentreW(8));
}

TEST(LabMapJobs, IgnoresStaleRepeatedAndStrayResults) {
  LabMap map;
  map.restart(chainOf(1, 0.2));
  const std::vector<LabMapResult> old = allResults(map);
  map.restart(chainOf(1, 0.4));
  for (const LabMapResult& r : old) EXPECT_EQ(map.accept(r), 0);
  EXPECT_EQ(map.found(), 0);
  EXPECT_EQ(map.shown(0, 0), LabMap::Cell::unknown);

  const std::vector<LabMapResult> fresh = allResults(map);
  LabMapResult stray = fresh[0];
  for (const int order : {-1, cellCount}) {
    stray.order = order;
    EXPECT_EQ(map.accept(stray), 0);
  }
  // A second answer for a cell kept ahead of its turn does not replace the first.
  LabMapResult changed = fresh[1];
  EXPECT_EQ(map.accept(fresh[1]), 0);
  changed.maxModulus = 123;
  changed.stable = !changed.stable;
  EXPECT_EQ(map.accept(changed), 0);
  EXPECT_EQ(map.accept(fresh[0]), 2);
  EXPECT_EQ(map.accept(fresh[0]), 0);
  LabMap want;
  want.restart(chainOf(1, 0.4));
  const std::vector<LabMapResult> wanted = allResults(want);
  want.accept(wanted[0]);
  want.accept(wanted[1]);
  expectSameCells(map, want);
  EXPECT_NE(map.maxModulus(8, 0), 123);
}

// Told so, the laboratory's refreshes leave the map alone; its jobs' results fill it as its own
// slices would, and a change of damping restarts it with a new generation.
TEST(LabMapJobs, TheLaboratoryLeavesTheMapToItsJobs) {
  LabSettings settings;
  settings.links = 2;
  settings.linksGiven = true;
  LabRun outside(settings, "");
  LabRun inFrame(settings, "");
  outside.lab->takeMapCellsFromOutside(true);
  for (int i = 0; i < 3; ++i) outside.lab->refreshWork();
  EXPECT_EQ(outside.lab->map().found(), 0);

  LabMapJob job;
  std::vector<LabMapResult> results;
  while (outside.lab->nextMapJob(job)) results.push_back(computeLabMapCell(job));
  std::reverse(results.begin(), results.end());
  for (const LabMapResult& r : results) outside.lab->acceptMapResult(r);
  while (!inFrame.lab->map().complete()) inFrame.lab->refreshWork();
  expectSameCells(outside.lab->map(), inFrame.lab->map());

  const std::uint32_t generation = outside.lab->map().generation();
  LabCommand more;
  more.action = LabAction::change;
  more.setting = LabSetting::c;
  more.steps = 1;
  outside.lab->applyCommand(more);
  EXPECT_EQ(outside.lab->map().generation(), generation + 1);
  EXPECT_EQ(outside.lab->acceptMapResult(results.back()), 0);
  EXPECT_EQ(outside.lab->map().found(), 0);
  ASSERT_TRUE(outside.lab->nextMapJob(job));
  EXPECT_EQ(job.order, 0);
}

}  // namespace
}  // namespace pendulums::test
