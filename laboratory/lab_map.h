#pragma once

#include <array>
#include <cstdint>

#include "sim/chain.h"
#include "sim/chain_floquet.h"
#include "story/stability_scheme.h"

namespace pendulums {

// One cell of the map to be found away from the refresh: everything its verdict depends on, by
// value, so that it can travel to another thread or another page. The laboratory's chains have
// unit masses, which the cell takes for granted.
struct LabMapJob {
  int links = 0;
  double c = 0, a = 0, w = 0;  // a and w are the cell's centre
  int order = 0;               // its place in the coarse-to-fine order
  std::uint32_t generation = 0;
};

// What a job found, for LabMap::accept.
struct LabMapResult {
  int order = 0;
  std::uint32_t generation = 0;
  double maxModulus = 0;
  bool stable = false;
};

// The cell's verdict exactly as LabMap::advance finds it, bit for bit. Reads and writes nothing
// but its argument and its result and allocates nothing, so any thread may call it at any time.
LabMapResult computeLabMapCell(const LabMapJob& job);

// The stability of the upright chain over a grid of (a, w) for the current links and c, found a
// slice at a time: first every eighth cell in both directions, then every fourth, second and
// each, so that the whole map is soon seen coarsely and grows finer. Until a cell has its own
// verdict it shows the nearest coarser one at or below-left of it.
class LabMap {
 public:
  static constexpr int columns = 40;  // w, left to right
  static constexpr int rows = 30;     // a, bottom to top
  static constexpr double wLeast = stability_scheme::wLeast, wMost = stability_scheme::wMost;
  static constexpr double aLeast = stability_scheme::aLeast, aMost = stability_scheme::aMost;
  static constexpr double cellW = (wMost - wLeast) / columns;
  static constexpr double cellA = (aMost - aLeast) / rows;

  enum class Cell : std::uint8_t { unknown, stable, unstable };

  // Forgets every verdict: the map of these links and this damping starts again.
  void restart(const ChainParams& params);
  // Finds the next cells' verdicts until `budget` units of work are spent, or one Runge-Kutta
  // step's when the budget is smaller. A point costs its steps per period times n (n + 3) for
  // n links, which follows the measured time of one to five links within a fifth. A cell that
  // costs more than a whole slice is found over as many slices as it needs; a cell that would
  // overrun a slice begun with others waits for the next. Returns the cells found.
  int advance(long long budget);
  // The cells as jobs for others to find, in the coarse-to-fine order, each once per generation;
  // false once every cell of this generation is handed out (or found here by advance).
  bool nextJob(LabMapJob& job);
  // A found cell, in any order: kept until every cell before it has come, then shown with them.
  // A result of an older generation, of a cell already shown or one kept already changes
  // nothing. Returns the cells it showed.
  int accept(const LabMapResult& result);
  // Bumped by every restart, so that jobs handed out before it are known for stale.
  std::uint32_t generation() const { return generation_; }
  int handedOut() const { return handed_; }

  // The work units the last advance spent.
  long long lastSliceWork() const { return lastSliceWork_; }

  bool complete() const { return next_ >= columns * rows; }
  int found() const { return next_; }
  Cell shown(int column, int row) const { return shown_[index(column, row)]; }
  // Whether the cell has its own verdict yet, and its largest multiplier's modulus when it has.
  bool ownVerdict(int column, int row) const { return own_[index(column, row)]; }
  double maxModulus(int column, int row) const { return modulus_[index(column, row)]; }
  static double cellCentreW(int column) { return wLeast + (column + 0.5) * cellW; }
  static double cellCentreA(int row) { return aLeast + (row + 0.5) * cellA; }
  // The work units one cell's verdict takes at most, for the slice's bound.
  long long largestCellWork() const { return largestWork_; }

 private:
  static int index(int column, int row) { return row * columns + column; }
  // The cell that comes k-th in the coarse-to-fine order, and the block it speaks for.
  void orderCells();
  LabMapJob jobFor(int order) const;
  // Shows the verdict of the cell `order`, the next in order, and moves on.
  void show(int order, bool stable, double modulus);

  ChainParams params_;
  int next_ = 0;
  long long largestWork_ = 0;
  long long lastSliceWork_ = 0;
  // The cell under way, begun in an earlier slice when it costs more than one.
  ChainMonodromyRun cell_;
  bool cellBegun_ = false;
  std::array<std::int16_t, columns * rows> orderColumn_{};
  std::array<std::int16_t, columns * rows> orderRow_{};
  std::array<std::uint8_t, columns * rows> orderStride_{};
  std::array<bool, columns * rows> own_{};
  std::array<Cell, columns * rows> shown_{};
  std::array<double, columns * rows> modulus_{};
  bool ordered_ = false;
  std::uint32_t generation_ = 0;
  int handed_ = 0;
  // Results come ahead of their turn, by order index.
  std::array<bool, columns * rows> early_{};
  std::array<bool, columns * rows> earlyStable_{};
  std::array<double, columns * rows> earlyModulus_{};
};

}  // namespace pendulums
