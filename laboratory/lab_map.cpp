#include "laboratory/lab_map.h"

#include <algorithm>

#include "sim/chain_floquet.h"

namespace pendulums {

namespace {

constexpr int coarsest = 8;

}  // namespace

void LabMap::orderCells() {
  int k = 0;
  for (int stride = coarsest; stride >= 1; stride /= 2) {
    for (int row = 0; row < rows; row += stride) {
      for (int column = 0; column < columns; column += stride) {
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
  own_.fill(false);
  shown_.fill(Cell::unknown);
  largestWork_ = 0;
  lastSliceWork_ = 0;
  cellBegun_ = false;
}

int LabMap::advance(long long budget) {
  const long long n = chainLinks(params_);
  const long long perStep = n * (n + 3);
  int cells = 0;
  long long spent = 0;
  while (!complete()) {
    const auto k = static_cast<std::size_t>(next_);
    const int column = orderColumn_[k], row = orderRow_[k], stride = orderStride_[k];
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
    const long long affordable = std::max(1LL, (budget - spent) / perStep);
    const int taken = static_cast<int>(std::min<long long>(cell_.stepsLeft(), affordable));
    cell_.advance(taken);
    spent += taken * perStep;
    if (!cell_.done()) break;
    cellBegun_ = false;
    int scaleExponent = 0;
    const SmallMatrix m = cell_.matrix(scaleExponent);
    const ChainFloquetResult result = chainFloquetOfMonodromy(p, m, scaleExponent);
    const Cell verdict = result.stable ? Cell::stable : Cell::unstable;
    own_[static_cast<std::size_t>(index(column, row))] = true;
    modulus_[static_cast<std::size_t>(index(column, row))] = result.maxModulus;
    for (int r = row; r < std::min(row + stride, rows); ++r) {
      for (int c = column; c < std::min(column + stride, columns); ++c) {
        const auto i = static_cast<std::size_t>(index(c, r));
        if (!own_[i] || (r == row && c == column)) shown_[i] = verdict;
      }
    }
    ++cells;
    ++next_;
  }
  lastSliceWork_ = spent;
  return cells;
}

}  // namespace pendulums
