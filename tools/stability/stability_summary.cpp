/*
 * Prints the report on a computed map: figures for the chain and the grid first, then a line for
 * each scene when the chain has the demonstration's link count. Scene verdicts and stable
 * intervals are computed afresh at the scene's exact a, w and c, not read from the nearest grid
 * point. The wording comes from the catalogue, so the arguments must keep the order and types its
 * formats expect.
 */
#include "tools/stability/stability_summary.h"

#include <cmath>
#include <cstdio>

#include "sim/chain_floquet.h"
#include "story/scene_table.h"
#include "words/catalogue.h"

namespace pendulums {

namespace {

// The stable stretch of amplitudes around a, at this w, to a part in 1e6 of a; empty when a is
// unstable.
bool stableInterval(ChainParams p, double& lo, double& hi) {
  if (!computeChainFloquet(p).stable) return false;
  auto edge = [&](double inside, double outside) {
    // inside stays stable and outside unstable, so the edge remains between them. A first gap of
    // 1% of a takes 17 halvings to fall below 1e-7 of a.
    for (int k = 0; k < 60 && std::fabs(outside - inside) > 1e-7 * std::fabs(p.a); ++k) {
      ChainParams q = p;
      q.a = (inside + outside) / 2;
      (computeChainFloquet(q).stable ? inside : outside) = q.a;
    }
    return (inside + outside) / 2;
  };
  // Walk outwards in steps of 1% until the state is lost, then bisect.
  auto walk = [&](double factor) {
    double inside = p.a;
    // Steps compound, so 400 of them reach about 0.018 or 53 times a. If the state is still stable
    // there, the last amplitude tried is returned, not a true edge.
    for (int k = 0; k < 400; ++k) {
      ChainParams q = p;
      q.a = inside * factor;
      if (!computeChainFloquet(q).stable) return edge(inside, q.a);
      inside = q.a;
    }
    return inside;
  };
  lo = walk(0.99);
  hi = walk(1.01);
  return true;
}

}  // namespace

void printStabilitySummary(const StabilityMap& map, double seconds, int threads) {
  ChainParams p = map.params;
  const int links = chainLinks(p);
  const auto f = chainNormalModeFrequencies(p);
  const ChainClassicalBand band = chainClassicalBand(p);
  std::size_t stable = 0;
  // Each entry is 0 or 1, so the sum is the count of stable points.
  for (unsigned char s : map.stable) stable += s;
  const double points = static_cast<double>(map.grid.points());
  const Catalogue::Programs& w = words().programs;
  std::printf("%s", w.summaryModes);
  for (int i = 0; i < links; ++i) std::printf(" %.4f", f[static_cast<std::size_t>(i)]);
  std::printf("\n");
  std::printf(w.summaryBandFormat, band.lowerA(1), band.upperA());
  std::printf("\n");
  // The last figure is per thread: 157641 points in 10 seconds on 4 threads give about 3941.
  std::printf(threads == 1 ? w.summaryGridOneThreadFormat : w.summaryGridFormat, map.grid.na,
              map.grid.nw, map.grid.aMin, map.grid.aMax, map.grid.wMin, map.grid.wMax, map.params.c,
              seconds, threads, points / seconds / threads);
  std::printf("\n");
  std::printf(w.summaryStableFormat, static_cast<int>(stable), points);
  std::printf("\n");
  if (links != sceneLinks) return;
  for (int k = 0; k < sceneCount; ++k) {
    const Scene& row = sceneTable[static_cast<std::size_t>(k)];
    p.a = row.a;
    p.w = row.w;
    p.c = row.c;
    const ChainFloquetResult r = computeChainFloquet(p);
    std::printf(w.summarySceneFormat, k, row.a, row.w, row.c, r.maxModulus,
                r.stable ? w.summaryStable : w.summaryUnstable);
    double lo = 0, hi = 0;
    if (stableInterval(p, lo, hi)) {
      std::printf(w.summaryIntervalFormat, lo, hi, band.lowerA(row.w), band.upperA());
    }
    std::printf("\n");
  }
}

}  // namespace pendulums
