#include "sim/real_eigenvalues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace pendulums {
namespace {

using Complex = std::complex<double>;

SmallMatrix matrix(int n, std::initializer_list<double> rowMajor) {
  SmallMatrix m;
  m.n = n;
  int k = 0;
  for (double x : rowMajor) {
    m(k / n, k % n) = x;
    ++k;
  }
  return m;
}

SmallMatrix product(const SmallMatrix& a, const SmallMatrix& b) {
  SmallMatrix c;
  c.n = a.n;
  for (int i = 0; i < a.n; ++i)
    for (int j = 0; j < a.n; ++j)
      for (int k = 0; k < a.n; ++k) c(i, j) += a(i, k) * b(k, j);
  return c;
}

// S A S^-1 with S = I + u v^T, whose inverse is I - u v^T / (1 + v^T u): a dense matrix with
// the eigenvalues of A, and no eigenvector along an axis.
SmallMatrix disguised(const SmallMatrix& a) {
  const int n = a.n;
  SmallMatrix s, inverse;
  s.n = inverse.n = n;
  double vu = 0;
  std::vector<double> u(static_cast<std::size_t>(n)), v(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    u[static_cast<std::size_t>(i)] = 0.5 + 0.25 * i;
    v[static_cast<std::size_t>(i)] = (i % 3 == 0 ? 1.0 : -0.5) / n;
    vu += u[static_cast<std::size_t>(i)] * v[static_cast<std::size_t>(i)];
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double uv = u[static_cast<std::size_t>(i)] * v[static_cast<std::size_t>(j)];
      s(i, j) = (i == j) + uv;
      inverse(i, j) = (i == j) - uv / (1 + vu);
    }
  return product(product(s, a), inverse);
}

// Each expected eigenvalue is matched with the nearest one found not yet matched.
void expectEigenvalues(const SmallMatrix& a, std::vector<Complex> expected, double tolerance) {
  EigenvalueList found;
  ASSERT_TRUE(realEigenvalues(a, found));
  ASSERT_EQ(found.count, a.n);
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(a.n));
  std::vector<bool> used(expected.size(), false);
  for (const Complex& e : expected) {
    std::size_t best = 0;
    double bestDistance = INFINITY;
    for (std::size_t k = 0; k < expected.size(); ++k) {
      const double d = std::abs(found.values[k] - e);
      if (!used[k] && d < bestDistance) {
        best = k;
        bestDistance = d;
      }
    }
    used[best] = true;
    EXPECT_LE(bestDistance, tolerance * std::max(1.0, std::abs(e)))
        << "expected " << e << ", nearest " << found.values[best];
  }
  // Complex eigenvalues of a real matrix come in adjacent conjugate pairs.
  for (int k = 0; k < found.count; ++k) {
    const Complex z = found.values[static_cast<std::size_t>(k)];
    if (z.imag() > 0) {
      ASSERT_LT(k + 1, found.count);
      EXPECT_EQ(found.values[static_cast<std::size_t>(k + 1)], std::conj(z));
    }
  }
}

TEST(RealEigenvalues, OneAndTwo) {
  expectEigenvalues(matrix(1, {-3.5}), {-3.5}, 0);
  expectEigenvalues(matrix(2, {4, 1, 2, 3}), {5, 2}, 1e-15);
  expectEigenvalues(matrix(2, {0, -1, 1, 0}), {{0, 1}, {0, -1}}, 1e-15);
  expectEigenvalues(matrix(2, {1, -5, 2, 3}), {{2, 3}, {2, -3}}, 1e-15);
  // Defective: one eigenvalue twice with a single eigenvector.
  expectEigenvalues(matrix(2, {2, 1, 0, 2}), {2, 2}, 0);
  expectEigenvalues(matrix(2, {1e-30, 1, 0, -1e-30}), {1e-30, -1e-30}, 1e-45);
  // Widely different magnitudes, and entries near the ends of the double range.
  expectEigenvalues(matrix(2, {1e8, 1, 1, 1e-8}), {1e8, 0}, 1e-15);
  expectEigenvalues(matrix(2, {3e300, 1e300, 1e300, 3e300}), {4e300, 2e300}, 1e-15);
  expectEigenvalues(matrix(2, {3e-300, -1e-300, 1e-300, 3e-300}),
                    {{3e-300, 1e-300}, {3e-300, -1e-300}}, 1e-15);
}

// Rotations with growth or decay, as a monodromy matrix's stable and unstable modes are, in a
// dense disguise; for every order up to ten.
TEST(RealEigenvalues, RotationBlocks) {
  for (int n = 1; n <= maxOrder; ++n) {
    SmallMatrix a;
    a.n = n;
    std::vector<Complex> expected;
    int k = 0;
    for (; k + 1 < n; k += 2) {
      const double r = std::pow(1.7, k - 3), angle = 0.3 + 0.55 * k;
      a(k, k) = a(k + 1, k + 1) = r * std::cos(angle);
      a(k, k + 1) = -r * std::sin(angle);
      a(k + 1, k) = r * std::sin(angle);
      expected.push_back(std::polar(r, angle));
      expected.push_back(std::polar(r, -angle));
    }
    if (k < n) {
      a(k, k) = -0.8;
      expected.push_back(-0.8);
    }
    SCOPED_TRACE(testing::Message() << "order " << n);
    expectEigenvalues(disguised(a), expected, 1e-12);
  }
}

// The companion matrix of a polynomial has its roots for eigenvalues.
SmallMatrix companion(const std::vector<double>& lowFirst) {
  SmallMatrix m;
  m.n = static_cast<int>(lowFirst.size());
  for (int i = 1; i < m.n; ++i) m(i, i - 1) = 1;
  for (int i = 0; i < m.n; ++i) m(i, m.n - 1) = -lowFirst[static_cast<std::size_t>(i)];
  return m;
}

TEST(RealEigenvalues, CompanionMatrices) {
  // (x - 1)(x - 2)(x - 3)(x - 4) = x^4 - 10 x^3 + 35 x^2 - 50 x + 24.
  expectEigenvalues(companion({24, -50, 35, -10}), {1, 2, 3, 4}, 1e-12);
  // (x^2 + 1)(x^2 + 4)(x - 5) = x^5 - 5 x^4 + 5 x^3 - 25 x^2 + 4 x - 20.
  expectEigenvalues(companion({-20, 4, -25, 5, -5}), {{0, 1}, {0, -1}, {0, 2}, {0, -2}, 5}, 1e-12);
  // x^10 - 1: the tenth roots of unity.
  std::vector<Complex> roots;
  for (int k = 0; k < 10; ++k) roots.push_back(std::polar(1.0, 2 * std::numbers::pi * k / 10));
  expectEigenvalues(companion({-1, 0, 0, 0, 0, 0, 0, 0, 0, 0}), roots, 1e-13);
  // x^6: a nilpotent Jordan block, whose reflections are exact permutations.
  expectEigenvalues(companion({0, 0, 0, 0, 0, 0}), {0, 0, 0, 0, 0, 0}, 0);
}

TEST(RealEigenvalues, RepeatedAndDefective) {
  // Repeated but with a full set of eigenvectors: as accurate as distinct ones.
  expectEigenvalues(disguised(matrix(4, {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1})),
                    {2, 2, -1, -1}, 1e-13);
  // A 3 x 3 Jordan block: a perturbation of eps moves the eigenvalue by about eps^(1/3).
  expectEigenvalues(disguised(matrix(3, {1.5, 1, 0, 0, 1.5, 1, 0, 0, 1.5})), {1.5, 1.5, 1.5}, 1e-4);
  // Triangular: the diagonal, found at once.
  expectEigenvalues(matrix(3, {1, 5, -7, 0, -2, 9, 0, 0, 3}), {1, -2, 3}, 1e-15);
  expectEigenvalues(matrix(3, {0, 0, 0, 0, 0, 0, 0, 0, 0}), {0, 0, 0}, 0);
}

// For any matrix the sums of the eigenvalues' powers are the traces of the matrix's powers.
TEST(RealEigenvalues, PowerSumsAreTraces) {
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<double>(seed >> 8) / (1 << 24) * 2 - 1;
  };
  for (int trial = 0; trial < 20; ++trial) {
    SmallMatrix a;
    a.n = 1 + trial % maxOrder;
    for (int i = 0; i < a.n; ++i)
      for (int j = 0; j < a.n; ++j) a(i, j) = next() * (trial % 3 == 0 ? 1e6 : 1);
    EigenvalueList found;
    ASSERT_TRUE(realEigenvalues(a, found));
    SmallMatrix power = a;
    double scale = 0;
    for (int i = 0; i < a.n; ++i)
      for (int j = 0; j < a.n; ++j) scale = std::max(scale, std::fabs(a(i, j)));
    scale *= a.n;
    for (int p = 1; p <= 3; ++p) {
      double trace = 0;
      for (int i = 0; i < a.n; ++i) trace += power(i, i);
      Complex sum = 0;
      for (int k = 0; k < found.count; ++k) sum += std::pow(found.values[k], p);
      EXPECT_NEAR(sum.real(), trace, 1e-12 * std::pow(scale, p))
          << "order " << a.n << " power " << p;
      EXPECT_NEAR(sum.imag(), 0, 1e-12 * std::pow(scale, p));
      power = product(power, a);
    }
  }
}

TEST(RealEigenvalues, RefusesWhatItCannotTake) {
  EigenvalueList found;
  SmallMatrix a = matrix(2, {1, 2, 3, 4});
  a(1, 0) = std::nan("");
  EXPECT_FALSE(realEigenvalues(a, found));
  EXPECT_EQ(found.count, 0);
  a(1, 0) = -INFINITY;
  EXPECT_FALSE(realEigenvalues(a, found));
  for (int n : {0, -1, maxOrder + 1}) {
    SmallMatrix b;
    b.n = n;
    EXPECT_FALSE(realEigenvalues(b, found)) << n;
  }
}

}  // namespace
}  // namespace pendulums
