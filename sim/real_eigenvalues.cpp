#include "sim/real_eigenvalues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pendulums {

namespace {

constexpr double machineEpsilon = std::numeric_limits<double>::epsilon();
// Francis steps allowed per eigenvalue found, on average; a few suffice in practice.
constexpr int stepsPerEigenvalue = 40;

// A Householder reflection I - beta v v^T that maps a vector onto a multiple of its first axis.
// The vector is scaled by its largest entry first, which leaves the reflection unchanged and keeps
// the squares from overflowing or vanishing.
struct Reflector {
  std::array<double, maxOrder> v{};
  double beta = 0;   // 0: nothing to do
  double image = 0;  // the first entry of the image; the others are 0
};

Reflector reflectorFor(const double* x, int len) {
  Reflector r;
  double scale = 0;
  for (int i = 0; i < len; ++i) scale = std::max(scale, std::fabs(x[i]));
  if (scale == 0) return r;
  double sumSquares = 0;
  for (int i = 0; i < len; ++i) {
    r.v[static_cast<std::size_t>(i)] = x[i] / scale;
    sumSquares += r.v[static_cast<std::size_t>(i)] * r.v[static_cast<std::size_t>(i)];
  }
  const double norm = std::sqrt(sumSquares);
  // The image takes the sign opposite to the first entry, so that v_0 = x_0 - image adds two
  // numbers of one sign and v^T v = 2 norm (norm + |x_0|) has no cancellation.
  const double first = r.v[0];
  const double image = first >= 0 ? -norm : norm;
  r.v[0] = first - image;
  r.beta = 1 / (norm * (norm + std::fabs(first)));
  r.image = image * scale;
  return r;
}

// Rows first..first+len-1, columns from..to: H <- (I - beta v v^T) H.
void reflectRows(SmallMatrix& h, const Reflector& r, int first, int len, int from, int to) {
  for (int j = from; j <= to; ++j) {
    double s = 0;
    for (int k = 0; k < len; ++k) s += r.v[static_cast<std::size_t>(k)] * h(first + k, j);
    s *= r.beta;
    for (int k = 0; k < len; ++k) h(first + k, j) -= s * r.v[static_cast<std::size_t>(k)];
  }
}

// Columns first..first+len-1, rows from..to: H <- H (I - beta v v^T).
void reflectColumns(SmallMatrix& h, const Reflector& r, int first, int len, int from, int to) {
  for (int i = from; i <= to; ++i) {
    double s = 0;
    for (int k = 0; k < len; ++k) s += h(i, first + k) * r.v[static_cast<std::size_t>(k)];
    s *= r.beta;
    for (int k = 0; k < len; ++k) h(i, first + k) -= s * r.v[static_cast<std::size_t>(k)];
  }
}

// A similarity transform that zeroes everything below the first subdiagonal, column by column.
void reduceToHessenberg(SmallMatrix& h) {
  const int n = h.n;
  for (int k = 0; k + 2 < n; ++k) {
    std::array<double, maxOrder> x{};
    const int len = n - k - 1;
    for (int i = 0; i < len; ++i) x[static_cast<std::size_t>(i)] = h(k + 1 + i, k);
    const Reflector r = reflectorFor(x.data(), len);
    if (r.beta == 0) continue;
    reflectRows(h, r, k + 1, len, k, n - 1);
    reflectColumns(h, r, k + 1, len, 0, n - 1);
    h(k + 1, k) = r.image;
    for (int i = k + 2; i < n; ++i) h(i, k) = 0;
  }
}

// The eigenvalues of [[a, b], [c, d]]: d + p +- sqrt(p^2 + bc) with p = (a - d) / 2. For a real
// pair the larger in magnitude comes without cancellation, and the other from the product of
// the two, (p^2 - r^2) = -bc.
void twoByTwoEigenvalues(double a, double b, double c, double d, std::complex<double>& first,
                         std::complex<double>& second) {
  const double p = (a - d) / 2;
  const double bc = b * c;
  const double discriminant = p * p + bc;
  if (discriminant >= 0) {
    const double q = p + std::copysign(std::sqrt(discriminant), p);
    first = d + q;
    second = q == 0 ? d : d - bc / q;
  } else {
    const double re = d + p, im = std::sqrt(-discriminant);
    first = {re, im};
    second = {re, -im};
  }
}

// One Francis double-shift step on the active block lo..hi (at least 3 x 3), with the shifts
// the roots of z^2 - trace z + det. It applies the first column of (H - s1)(H - s2), which is
// real, as a reflection, and chases the bulge that leaves down the diagonal. Only the block
// itself is updated: the eigenvalues need nothing outside it.
void francisStep(SmallMatrix& h, int lo, int hi, double trace, double det) {
  std::array<double, 3> x{};
  x[0] = h(lo, lo) * h(lo, lo) + h(lo, lo + 1) * h(lo + 1, lo) - trace * h(lo, lo) + det;
  x[1] = h(lo + 1, lo) * (h(lo, lo) + h(lo + 1, lo + 1) - trace);
  x[2] = h(lo + 1, lo) * h(lo + 2, lo + 1);
  for (int k = lo; k + 2 <= hi; ++k) {
    const Reflector r = reflectorFor(x.data(), 3);
    if (r.beta != 0) {
      reflectRows(h, r, k, 3, std::max(lo, k - 1), hi);
      reflectColumns(h, r, k, 3, lo, std::min(k + 3, hi));
      if (k > lo) {
        h(k, k - 1) = r.image;
        h(k + 1, k - 1) = 0;
        h(k + 2, k - 1) = 0;
      }
    }
    x[0] = h(k + 1, k);
    x[1] = h(k + 2, k);
    if (k + 3 <= hi) x[2] = h(k + 3, k);
  }
  const Reflector r = reflectorFor(x.data(), 2);
  if (r.beta != 0) {
    reflectRows(h, r, hi - 1, 2, hi - 2, hi);
    reflectColumns(h, r, hi - 1, 2, lo, hi);
    h(hi - 1, hi - 2) = r.image;
    h(hi, hi - 2) = 0;
  }
}

// Deflates 1 x 1 and 2 x 2 blocks off the bottom of the Hessenberg matrix until none is left.
bool hessenbergEigenvalues(SmallMatrix& h, EigenvalueList& out) {
  const int n = h.n;
  double norm = 0;
  for (int i = 0; i < n; ++i)
    for (int j = std::max(0, i - 1); j < n; ++j) norm += std::fabs(h(i, j));
  int hi = n - 1;
  int sinceDeflation = 0, total = 0;
  while (hi >= 0) {
    // A subdiagonal entry below rounding, relative to its diagonal neighbours, splits the
    // matrix there.
    int lo = hi;
    for (; lo > 0; --lo) {
      double neighbours = std::fabs(h(lo - 1, lo - 1)) + std::fabs(h(lo, lo));
      if (neighbours == 0) neighbours = norm;
      if (std::fabs(h(lo, lo - 1)) <= machineEpsilon * neighbours) {
        h(lo, lo - 1) = 0;
        break;
      }
    }
    if (lo == hi) {
      out.values[static_cast<std::size_t>(hi)] = h(hi, hi);
      hi -= 1;
      sinceDeflation = 0;
      continue;
    }
    if (lo == hi - 1) {
      twoByTwoEigenvalues(h(lo, lo), h(lo, hi), h(hi, lo), h(hi, hi),
                          out.values[static_cast<std::size_t>(lo)],
                          out.values[static_cast<std::size_t>(hi)]);
      hi -= 2;
      sinceDeflation = 0;
      continue;
    }
    if (++total > stepsPerEigenvalue * n) return false;
    ++sinceDeflation;
    double trace, det;
    if (sinceDeflation % 10 == 0) {
      // A step that has not deflated in ten tries may be caught in a cycle: shifts near the
      // bottom corner but unrelated to its eigenvalues break it.
      const double sigma = std::fabs(h(hi, hi - 1)) + std::fabs(h(hi - 1, hi - 2));
      trace = 2 * h(hi, hi) + 1.5 * sigma;
      det = h(hi, hi) * h(hi, hi) + 1.5 * sigma * h(hi, hi) + sigma * sigma;
    } else {
      // The eigenvalues of the trailing 2 x 2 block, which converge quadratically.
      trace = h(hi - 1, hi - 1) + h(hi, hi);
      det = h(hi - 1, hi - 1) * h(hi, hi) - h(hi - 1, hi) * h(hi, hi - 1);
    }
    francisStep(h, lo, hi, trace, det);
  }
  return true;
}

}  // namespace

bool realEigenvalues(const SmallMatrix& a, EigenvalueList& out) {
  out = EigenvalueList{};
  const int n = a.n;
  if (n < 1 || n > maxOrder) return false;
  double largest = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      if (!std::isfinite(a(i, j))) return false;
      largest = std::max(largest, std::fabs(a(i, j)));
    }
  out.count = n;
  if (largest == 0) return true;
  // Scaled by a power of two, which is exact, so that the entries are at most 1 and no square
  // in the iteration can overflow.
  int exponent = 0;
  std::frexp(largest, &exponent);
  SmallMatrix h;
  h.n = n;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) h(i, j) = std::ldexp(a(i, j), -exponent);
  reduceToHessenberg(h);
  if (!hessenbergEigenvalues(h, out)) {
    out = EigenvalueList{};
    return false;
  }
  for (int i = 0; i < n; ++i) {
    std::complex<double>& z = out.values[static_cast<std::size_t>(i)];
    z = {std::ldexp(z.real(), exponent), std::ldexp(z.imag(), exponent)};
  }
  return true;
}

}  // namespace pendulums
