// The stability map: coarse to fine, each cell found once, each slice within its budget, and
// each cell's verdict the Floquet verdict at its centre.

#include "laboratory/lab_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "laboratory/laboratory.h"
#include "sim/chain_floquet.h"

namespace pendulums::test {
namespace {

TEST(LabMap, FillsCoarseToFineWithinTheBudget) {
  ChainParams p;
  p.links = 3;
  p.c = 0.2;
  LabMap map;
  map.restart(p);
  int slices = 0;
  int firstCoarseSlices = -1;
  while (!map.complete()) {
    const int before = map.found();
    const int cells = map.advance(Laboratory::mapWorkPerRefresh);
    ASSERT_GE(cells, 1);
    ASSERT_EQ(map.found(), before + cells);
    ++slices;
    // Once the coarsest pass (every eighth cell) is done, nothing is unknown any more.
    if (firstCoarseSlices < 0 && map.found() >= 5 * 4) firstCoarseSlices = slices;
  }
  EXPECT_LE(map.largestCellWork(), Laboratory::mapWorkPerRefresh);
  EXPECT_LE(firstCoarseSlices, 5);
  for (int row = 0; row < LabMap::rows; ++row) {
    for (int column = 0; column < LabMap::columns; ++column) {
      ChainParams q = p;
      q.a = map.cellCentreA(row);
      q.w = map.cellCentreW(column);
      const bool stable = computeChainFloquet(q).stable;
      ASSERT_EQ(map.shown(column, row), stable ? LabMap::Cell::stable : LabMap::Cell::unstable)
          << column << " " << row;
    }
  }
}

TEST(LabMap, CoarseVerdictsStandForTheirBlockUntilFound) {
  ChainParams p;
  p.links = 1;
  LabMap map;
  map.restart(p);
  // The least budgets, one step a slice, until exactly one cell: the corner (0, 0), standing
  // for its 8 x 8 block.
  while (map.found() == 0) map.advance(1);
  EXPECT_EQ(map.found(), 1);
  const LabMap::Cell corner = map.shown(0, 0);
  EXPECT_NE(corner, LabMap::Cell::unknown);
  EXPECT_EQ(map.shown(7, 7), corner);
  EXPECT_EQ(map.shown(8, 0), LabMap::Cell::unknown);
  map.restart(p);
  EXPECT_EQ(map.shown(0, 0), LabMap::Cell::unknown);
}

// At the largest damping one cell of five links costs more than a refresh's share; the slices
// still keep to it, and every verdict is the one found at once. Budgets from a step's cost up.
TEST(LabMap, ACellDearerThanASliceSpreadsOverSlicesWithItsVerdictKept) {
  for (int links : {5, 2}) {
    for (long long budget : {Laboratory::mapWorkPerRefresh, 5000LL, 1LL}) {
      ChainParams p;
      p.links = links;
      p.c = 10;
      LabMap map;
      map.restart(p);
      const long long stepWork = links * (links + 3);
      while (!map.complete()) {
        map.advance(budget);
        ASSERT_LE(map.lastSliceWork(), std::max(budget, stepWork)) << links << " " << budget;
        ASSERT_GT(map.lastSliceWork(), 0);
      }
      if (links == 5 && budget == Laboratory::mapWorkPerRefresh) {
        EXPECT_GT(map.largestCellWork(), budget);
      }
      for (int row = 0; row < LabMap::rows; ++row) {
        for (int column = 0; column < LabMap::columns; ++column) {
          ChainParams q = p;
          q.a = map.cellCentreA(row);
          q.w = map.cellCentreW(column);
          const bool stable = computeChainFloquet(q).stable;
          ASSERT_EQ(map.shown(column, row), stable ? LabMap::Cell::stable : LabMap::Cell::unstable)
              << column << " " << row;
        }
      }
    }
  }
}

}  // namespace
}  // namespace pendulums::test
