/*
 * Fills a grid of (a, w) cells with stability verdicts in one fixed coarse-to-fine order, held in
 * tables that orderCells writes once. Verdicts come from advance, which works in slices on the
 * caller's thread, or from outside, as jobs from nextJob whose results return through accept. Both
 * ways end in show, which moves next_ on by one cell, so verdicts appear strictly in order.
 * restart has to come first, since it builds the tables and sets the parameters the rest reads.
 */
#include "laboratory/lab_map.h"

#include <algorithm>

#include "sim/chain_floquet.h"

namespace pendulums {

namespace {

// A power of two, so that halving it ends at 1 and each pass's grid contains the coarser ones.
constexpr int coarsest = 8;

}  // namespace

LabMapResult computeLabMapCell(const LabMapJob& job) {
  ChainParams p;
  p.links = job.links;
  p.c = job.c;
  p.a = job.a;
  p.w = job.w;
  const int steps = chainFloquetStepsPerPeriod(p);
  ChainMonodromyRun run;
  run.start(p, steps);
  run.advance(steps);
  int scaleExponent = 0;
  const SmallMatrix m = run.matrix(scaleExponent);
  const ChainFloquetResult f = chainFloquetOfMonodromy(p, m, scaleExponent);
  LabMapResult r;
  r.order = job.order;
  r.generation = job.generation;
  r.maxModulus = f.maxModulus;
  r.stable = f.stable;
  return r;
}

void LabMap::orderCells() {
  int k = 0;
  for (int stride = coarsest; stride >= 1; stride /= 2) {
    for (int row = 0; row < rows; row += stride) {
      for (int column = 0; column < columns; column += stride) {
        // The grids nest, so testing against twice the stride catches the cells of all coarser
        // passes: at stride 2, row 4 and column 8 both divide by 4 and are skipped, while row 4
        // and column 6 are taken. Each cell thus gets exactly one place.
        const bool earlier =
            stride < coarsest && row % (2 * stride) == 0 && column % (2 * stride) == 0;
        if (earlier) continue;
        orderColumn_[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(column);
        orderRow_[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(row);
        orderStride_[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(stride);
        ++k;
      }
    }
  }
  ordered_ = true;
}

void LabMap::restart(const ChainParams& params) {
  if (!ordered_) orderCells();
  params_ = params;
  next_ = 0;
  // Old moduli and early results stay in their arrays; clearing own_ and early_ is what marks them
  // as void.
  own_.fill(false);
  shown_.fill(Cell::unknown);
  largestWork_ = 0;
  lastSliceWork_ = 0;
  cellBegun_ = false;
  ++generation_;
  handed_ = 0;
  early_.fill(false);
}

LabMapJob LabMap::jobFor(int order) const {
  const auto k = static_cast<std::size_t>(order);
  LabMapJob job;
  job.links = chainLinks(params_);
  job.c = params_.c;
  job.a = cellCentreA(orderRow_[k]);
  job.w = cellCentreW(orderColumn_[k]);
  job.order = order;
  job.generation = generation_;
  return job;
}

bool LabMap::nextJob(LabMapJob& job) {
  // A cell under way here is this map's own to finish.
  handed_ = std::max(handed_, next_ + (cellBegun_ ? 1 : 0));
  if (handed_ >= columns * rows) return false;
  job = jobFor(handed_++);
  return true;
}

int LabMap::accept(const LabMapResult& result) {
  const int order = result.order;
  // The generation goes first, since an older map's order index would fit this one just as well.
  if (result.generation != generation_ || order < next_ || order >= columns * rows) return 0;
  const auto k = static_cast<std::size_t>(order);
  if (early_[k]) return 0;
  early_[k] = true;
  earlyStable_[k] = result.stable;
  earlyModulus_[k] = result.maxModulus;
  int shown = 0;
  // With next_ at 5, results 6 and 7 are kept and return 0; when 5 comes, all three are shown and
  // it returns 3.
  while (!complete() && early_[static_cast<std::size_t>(next_)]) {
    const auto i = static_cast<std::size_t>(next_);
    show(next_, earlyStable_[i], earlyModulus_[i]);
    ++shown;
  }
  return shown;
}

void LabMap::show(int order, bool stable, double modulus) {
  const auto k = static_cast<std::size_t>(order);
  const int column = orderColumn_[k], row = orderRow_[k], stride = orderStride_[k];
  const Cell verdict = stable ? Cell::stable : Cell::unstable;
  own_[static_cast<std::size_t>(index(column, row))] = true;
  modulus_[static_cast<std::size_t>(index(column, row))] = modulus;
  // The block runs up and to the right and is clipped at the grid's edge: stride 8 at column 32,
  // row 24 covers columns 32 to 39 but only rows 24 to 29.
  for (int r = row; r < std::min(row + stride, rows); ++r) {
    for (int c = column; c < std::min(column + stride, columns); ++c) {
      const auto i = static_cast<std::size_t>(index(c, r));
      // The cell itself needs the exception, because its own_ flag was set just above.
      if (!own_[i] || (r == row && c == column)) shown_[i] = verdict;
    }
  }
  next_ = order + 1;
  // A result from outside may overtake the cell this map was finding itself.
  cellBegun_ = false;
}

int LabMap::advance(long long budget) {
  const long long n = chainLinks(params_);
  const long long perStep = n * (n + 3);
  int cells = 0;
  long long spent = 0;
  while (!complete()) {
    const auto k = static_cast<std::size_t>(next_);
    const int column = orderColumn_[k], row = orderRow_[k];
    ChainParams p = params_;
    p.a = cellCentreA(row);
    p.w = cellCentreW(column);
    if (!cellBegun_) {
      const int steps = chainFloquetStepsPerPeriod(p);
      const long long work = steps * perStep;
      // A point that would overrun this slice waits for the next one, which it then starts.
      if (spent > 0 && spent + work > budget) break;
      cell_.start(p, steps);
      cellBegun_ = true;
      largestWork_ = std::max(largestWork_, work);
    }
    // At least one step is taken even on a tiny budget, so repeated calls always get on. With two
    // links a step costs 10 units: a budget of 1000 buys 100 steps, and a longer cell keeps its
    // progress in cell_ for the next call.
    const long long affordable = std::max(1LL, (budget - spent) / perStep);
    const int taken = static_cast<int>(std::min<long long>(cell_.stepsLeft(), affordable));
    cell_.advance(taken);
    spent += taken * perStep;
    if (!cell_.done()) break;
    cellBegun_ = false;
    int scaleExponent = 0;
    const SmallMatrix m = cell_.matrix(scaleExponent);
    const ChainFloquetResult result = chainFloquetOfMonodromy(p, m, scaleExponent);
    show(next_, result.stable, result.maxModulus);
    ++cells;
  }
  lastSliceWork_ = spent;
  return cells;
}

}  // namespace pendulums
