/*
 * Fills a grid of drive amplitudes and frequencies with the largest Floquet multiplier modulus and
 * a stability verdict, and turns the result into CSV text. Worker threads draw block numbers from
 * a shared atomic counter and hand each column of a block to the batch kernel. They write to
 * separate elements of vectors sized beforehand, so the results need no lock, and every thread is
 * joined before the map is returned.
 */
#include "tools/stability/stability_map.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <thread>

#include "sim/chain_floquet.h"

namespace pendulums {

StabilityMap computeStabilityMap(const MapGrid& grid, const ChainParams& params, int threads,
                                 std::atomic<std::size_t>* done, const std::atomic<int>* stop) {
  StabilityMap map;
  map.grid = grid;
  map.params = params;
  map.maxModulus.assign(grid.points(), 0.0);
  map.stable.assign(grid.points(), 0);

  // Rows are handed out a few at a time, so a slow block never holds the others up; within a
  // block each column's points share w, and the kernel takes them together.
  constexpr int blockRows = chainFloquetBatchPoints;
  // Rounds up so that a short last block is counted: if blocks had 8 rows, 281 rows would make 36
  // blocks, the last with one row.
  const int blocks = (grid.na + blockRows - 1) / blockRows;
  std::atomic<int> nextBlock{0};
  auto stopped = [&] { return stop != nullptr && stop->load() != 0; };
  auto work = [&] {
    // A stop is noticed only between blocks: a block under way is finished, and one not begun
    // keeps its initial zeros, which read as unstable.
    for (int b = nextBlock.fetch_add(1); b < blocks && !stopped(); b = nextBlock.fetch_add(1)) {
      const int first = b * blockRows;
      const int rows = std::min(blockRows, grid.na - first);
      std::array<ChainParams, blockRows> points;
      std::array<ChainFloquetResult, blockRows> results;
      for (int j = 0; j < grid.nw; ++j) {
        for (int r = 0; r < rows; ++r) {
          ChainParams& p = points[static_cast<std::size_t>(r)];
          p = params;
          p.a = grid.a(first + r);
          p.w = grid.w(j);
        }
        const auto count = static_cast<std::size_t>(rows);
        computeChainFloquetBatch(std::span(points).first(count), std::span(results).first(count));
        for (int r = 0; r < rows; ++r) {
          const ChainFloquetResult& result = results[static_cast<std::size_t>(r)];
          map.maxModulus[map.index(first + r, j)] = result.maxModulus;
          map.stable[map.index(first + r, j)] = result.stable ? 1 : 0;
        }
        if (done != nullptr) done->fetch_add(count);
      }
    }
  };
  // The calling thread works too, so only n - 1 are started. The inner max keeps clamp's bounds in
  // order when there are no rows.
  const int n = std::clamp(threads, 1, std::max(blocks, 1));
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(n - 1));
  for (int t = 1; t < n; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  return map;
}

std::string stabilityCsv(const StabilityMap& map) {
  std::string out = "a,w,maxModulus,stable\n";
  out.reserve(out.size() + map.grid.points() * 40);
  char line[128];
  for (int i = 0; i < map.grid.na; ++i) {
    for (int j = 0; j < map.grid.nw; ++j) {
      const std::size_t k = map.index(i, j);
      const int n = std::snprintf(line, sizeof line, "%.9g,%.9g,%.9g,%d\n", map.grid.a(i),
                                  map.grid.w(j), map.maxModulus[k], map.stable[k]);
      // snprintf returns the length it wanted, which may exceed the buffer, so the append is
      // capped at the 127 characters it can hold.
      if (n > 0) out.append(line, static_cast<std::size_t>(std::min<int>(n, sizeof line - 1)));
    }
  }
  return out;
}

}  // namespace pendulums
