#pragma once

#include <array>
#include <complex>

#include "sim/small_matrix.h"

namespace pendulums {

struct EigenvalueList {
  int count = 0;
  // Complex pairs are stored next to each other, the one with positive imaginary part first.
  std::array<std::complex<double>, maxOrder> values{};
};

// All eigenvalues of a real, not necessarily symmetric, matrix: a reduction to upper Hessenberg
// form by Householder reflections, then Francis's double-shift QR iteration, which keeps to
// real arithmetic by taking the two shifts of each step as a conjugate pair. False, with an
// empty list, where an entry is not finite, the order is outside 1..maxOrder, or the iteration
// fails to converge.
bool realEigenvalues(const SmallMatrix& a, EigenvalueList& out);

}  // namespace pendulums
