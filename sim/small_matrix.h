#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace pendulums {

// The chain has at most five links, so its linearised system has at most ten components.
constexpr int maxLinks = 5;
constexpr int maxOrder = 2 * maxLinks;

// A square matrix of order n <= maxOrder in fixed storage: nothing is ever allocated.
struct SmallMatrix {
  int n = 0;
  std::array<std::array<double, maxOrder>, maxOrder> e{};

  double& operator()(int i, int j) {
    return e[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
  }
  double operator()(int i, int j) const {
    return e[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
  }
};

using SmallVector = std::array<double, maxOrder>;

// Solves a x = b for a symmetric positive-definite a of order n, x holding b on entry, reading
// only a's lower triangle, which is overwritten by the Cholesky factor L (a = L L^T). Positive
// definiteness means no pivot can vanish, so no row exchanges are needed. A pivot that is not
// positive (bad masses, or angles that are not finite) leaves NaN in x rather than dividing by
// zero.
inline void choleskySolve(SmallMatrix& a, int n, SmallVector& x) {
  for (int j = 0; j < n; ++j) {
    double d = a(j, j);
    for (int k = 0; k < j; ++k) d -= a(j, k) * a(j, k);
    const double pivot = d > 0 ? std::sqrt(d) : std::numeric_limits<double>::quiet_NaN();
    a(j, j) = pivot;
    for (int i = j + 1; i < n; ++i) {
      double s = a(i, j);
      for (int k = 0; k < j; ++k) s -= a(i, k) * a(j, k);
      a(i, j) = s / pivot;
    }
  }
  const auto at = [](SmallVector& v, int i) -> double& { return v[static_cast<std::size_t>(i)]; };
  // L y = b forwards, then L^T x = y backwards.
  for (int i = 0; i < n; ++i) {
    double s = at(x, i);
    for (int k = 0; k < i; ++k) s -= a(i, k) * at(x, k);
    at(x, i) = s / a(i, i);
  }
  for (int i = n - 1; i >= 0; --i) {
    double s = at(x, i);
    for (int k = i + 1; k < n; ++k) s -= a(k, i) * at(x, k);
    at(x, i) = s / a(i, i);
  }
}

}  // namespace pendulums
