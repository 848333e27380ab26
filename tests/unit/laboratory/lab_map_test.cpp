// The stability map: coarse to fine, each cell found once, each slice within its budget, and
// each cell's verdict the Floquet verdict at its centre.

#include "laboratory/lab_map.h"

#include <gtest/gtest.h>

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
  map.advance(1);  // exactly one cell: the corner (0, 0), standing for its 8 x 8 block
  EXPECT_EQ(map.found(), 1);
  const LabMap::Cell corner = map.shown(0, 0);
  EXPECT_NE(corner, LabMap::Cell::unknown);
  EXPECT_EQ(map.shown(7, 7), corner);
  EXPECT_EQ(map.shown(8, 0), LabMap::Cell::unknown);
  map.restart(p);
  EXPECT_EQ(map.shown(0, 0), LabMap::Cell::unknown);
}

}  // namespace
}  // namespace pendulums::test
