#include "tools/stability/stability_map.h"

#include <algorithm>
#include <cstdio>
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

  // Rows are handed out one at a time, so a slow row never holds the others up.
  std::atomic<int> nextRow{0};
  auto stopped = [&] { return stop != nullptr && stop->load() != 0; };
  auto work = [&] {
    for (int i = nextRow.fetch_add(1); i < grid.na && !stopped(); i = nextRow.fetch_add(1)) {
      ChainParams p = params;
      p.a = grid.a(i);
      for (int j = 0; j < grid.nw; ++j) {
        p.w = grid.w(j);
        const ChainFloquetResult r = computeChainFloquet(p);
        map.maxModulus[map.index(i, j)] = r.maxModulus;
        map.stable[map.index(i, j)] = r.stable ? 1 : 0;
      }
      if (done != nullptr) done->fetch_add(static_cast<std::size_t>(grid.nw));
    }
  };
  const int n = std::clamp(threads, 1, std::max(grid.na, 1));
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
      if (n > 0) out.append(line, static_cast<std::size_t>(std::min<int>(n, sizeof line - 1)));
    }
  }
  return out;
}

}  // namespace pendulums
