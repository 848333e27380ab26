#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "sim/chain.h"
#include "story/stability_scheme.h"

namespace pendulums {

// The demonstration's tower: its scenes' points belong to a map of this many links alone.
inline constexpr int sceneLinks = 3;

// A grid of amplitudes and angular frequencies, both ends included; by default over the
// laboratory's map.
struct MapGrid {
  double aMin = stability_scheme::aLeast, aMax = stability_scheme::aMost;
  double wMin = stability_scheme::wLeast, wMax = stability_scheme::wMost;
  int na = 281, nw = 561;

  double a(int i) const { return na == 1 ? aMin : aMin + (aMax - aMin) * i / (na - 1); }
  double w(int j) const { return nw == 1 ? wMin : wMin + (wMax - wMin) * j / (nw - 1); }
  std::size_t points() const { return static_cast<std::size_t>(na) * static_cast<std::size_t>(nw); }
};

// Largest multiplier modulus at every grid point, a row of frequencies per amplitude.
struct StabilityMap {
  MapGrid grid;
  ChainParams params;  // links, masses and damping used; a and w are the grid's
  std::vector<double> maxModulus;
  std::vector<unsigned char> stable;

  std::size_t index(int i, int j) const {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(grid.nw) +
           static_cast<std::size_t>(j);
  }
};

// Spreads blocks of rows over the given number of threads (at least one). done, when given,
// counts finished points so that another thread can show progress. stop, when given and no
// longer 0, leaves the rows not yet begun undone: the map is then incomplete.
StabilityMap computeStabilityMap(const MapGrid& grid, const ChainParams& params, int threads,
                                 std::atomic<std::size_t>* done = nullptr,
                                 const std::atomic<int>* stop = nullptr);

// The map's text form: a header, then a,w,maxModulus,stable per point.
std::string stabilityCsv(const StabilityMap& map);

}  // namespace pendulums
