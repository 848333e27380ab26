// The map's cells on the host's threads: every job found once and as it is found alone, stale
// jobs dropped, the threads joined whatever is left, and the laboratory's map filled by them as
// its own refreshes fill it.

#include "hosts/shared/map_cell_pool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "hosts/shared/lab_map_feeder.h"
#include "laboratory/laboratory.h"
#include "screen/screen.h"

namespace pendulums::test {
namespace {

constexpr int cellCount = MapCellPool::capacity;

std::vector<LabMapJob> jobsOf(int links, double c) {
  ChainParams p;
  p.links = links;
  p.c = c;
  LabMap map;
  map.restart(p);
  std::vector<LabMapJob> jobs;
  LabMapJob job;
  while (map.nextJob(job)) jobs.push_back(job);
  return jobs;
}

bool sameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Waits, within reason, until `done`; false when it never came.
template <class Done>
bool within(double seconds, Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(MapCellPool, FindsEveryCellOnceAsItIsFoundAlone) {
  const std::vector<LabMapJob> jobs = jobsOf(3, 0.2);
  MapCellPool pool(3);
  EXPECT_EQ(pool.threads(), 3);
  ASSERT_EQ(pool.give(jobs.data(), cellCount), cellCount);
  // Full until results are taken, whatever the threads have found.
  EXPECT_EQ(pool.room(), 0);
  EXPECT_EQ(pool.give(jobs.data(), 1), 0);
  std::vector<LabMapResult> results;
  std::vector<LabMapResult> batch(16);
  ASSERT_TRUE(within(30, [&] {
    const int n = pool.take(batch.data(), static_cast<int>(batch.size()));
    results.insert(results.end(), batch.begin(), batch.begin() + n);
    return static_cast<int>(results.size()) == cellCount;
  }));
  EXPECT_EQ(pool.room(), cellCount);
  std::vector<bool> seen(cellCount, false);
  for (const LabMapResult& r : results) {
    ASSERT_FALSE(seen[static_cast<std::size_t>(r.order)]) << r.order;
    seen[static_cast<std::size_t>(r.order)] = true;
    const LabMapResult alone = computeLabMapCell(jobs[static_cast<std::size_t>(r.order)]);
    ASSERT_EQ(r.generation, alone.generation);
    ASSERT_EQ(r.stable, alone.stable) << r.order;
    ASSERT_TRUE(sameBits(r.maxModulus, alone.maxModulus)) << r.order;
  }
}

TEST(MapCellPool, DropsQueuedJobsAndKeepsOnlyThoseUnderWay) {
  const std::vector<LabMapJob> jobs = jobsOf(5, 10);
  MapCellPool pool(1);
  ASSERT_EQ(pool.give(jobs.data(), cellCount), cellCount);
  pool.dropQueued();
  std::vector<LabMapResult> results(cellCount);
  int taken = 0;
  ASSERT_TRUE(within(30, [&] {
    taken += pool.take(results.data() + taken, cellCount - taken);
    return pool.room() == cellCount;
  }));
  EXPECT_LE(taken, 1);
}

// The window may close with the map half found: stop and the destructor return at once, and
// nothing is found after.
TEST(MapCellPool, JoinsWithCellsLeft) {
  const std::vector<LabMapJob> jobs = jobsOf(5, 10);
  {
    MapCellPool pool(2);
    pool.give(jobs.data(), cellCount);
  }
  MapCellPool pool(2);
  pool.give(jobs.data(), cellCount);
  pool.stop();
  EXPECT_EQ(pool.give(jobs.data(), 1), 0);
  pool.stop();
}

struct FedLab {
  FedLab(int links, MapCellPool* pool) : screen(host) {
    LabSettings settings;
    settings.links = links;
    settings.linksGiven = true;
    lab = std::make_unique<Laboratory>(screen, resolveLabStart(settings));
    lab->setDrawing(false);
    if (pool != nullptr) {
      feeder = std::make_unique<LabMapFeeder>(*pool, nullptr);
      feeder->labAttached(*lab);
    }
  }
  HeadlessHost host;
  Screen screen;
  std::unique_ptr<Laboratory> lab;
  std::unique_ptr<LabMapFeeder> feeder;
};

void raiseDamping(Laboratory& lab) {
  LabCommand k;
  k.action = LabAction::change;
  k.setting = LabSetting::c;
  k.steps = 1;
  lab.applyCommand(k);
}

// A restart half way leaves the old cells' results behind; the map then fills as the in-frame
// one does after the same change, cell for cell.
TEST(LabMapFeeder, FillsTheMapAsTheRefreshesWouldAcrossARestart) {
  MapCellPool pool(4);
  FedLab fed(4, &pool);
  fed.lab->refreshWork();
  fed.feeder->exchange();
  raiseDamping(*fed.lab);
  ASSERT_TRUE(within(30, [&] {
    fed.lab->refreshWork();
    fed.feeder->exchange();
    return fed.lab->map().complete();
  }));

  FedLab inFrame(4, nullptr);
  raiseDamping(*inFrame.lab);
  while (!inFrame.lab->map().complete()) inFrame.lab->refreshWork();
  const LabMap& got = fed.lab->map();
  const LabMap& want = inFrame.lab->map();
  for (int row = 0; row < LabMap::rows; ++row) {
    for (int column = 0; column < LabMap::columns; ++column) {
      ASSERT_EQ(got.shown(column, row), want.shown(column, row)) << column << " " << row;
      ASSERT_TRUE(sameBits(got.maxModulus(column, row), want.maxModulus(column, row)))
          << column << " " << row;
    }
  }
}

}  // namespace
}  // namespace pendulums::test
