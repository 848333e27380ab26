#include "tests/unit/tools/eigen_floquet_reference.h"

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pendulums::eigen_reference {

namespace {

using Block = Eigen::Matrix<double, 3, 6>;

// Each step advances the fastest local motion by at most this phase, in radians: small enough
// that classical Runge-Kutta's error over a period stays near 1e-9.
constexpr double phasePerStep = 0.02;
constexpr int minSteps = 64;
// Only w below about 0.01 needs more. Accuracy falls there, but a w^2 < 1 for any amplitude up
// to 10, so gEff never changes sign and nothing can hold the upright state up.
constexpr int maxSteps = 1 << 16;

// Past this the columns are scaled down by a power of two, which is exact.
constexpr double rescaleAbove = 0x1p400;

// Below 1 up to the integration's error: without damping the stable multipliers lie on the unit
// circle itself, and rounding alone must not decide each point.
constexpr double stableBelow = 1 + 1e-7;

bool finiteParams(const ModelParams& p) {
  return std::isfinite(p.a) && std::isfinite(p.w) && std::isfinite(p.c) &&
         std::isfinite(p.m1OverM23) && std::isfinite(p.m3OverM23);
}

}  // namespace

Eigen::Matrix3d uprightStiffness(const ModelParams& p) {
  const double q1 = p.m1OverM23, q3 = p.m3OverM23;
  // The mass matrix at all angles 0, rows 1 and 2 divided by m2 + m3 and row 3 by m3, and the
  // derivatives of the gravity terms (1 + q1) sin th1, sin th2, sin th3 at 0.
  Eigen::Matrix3d m0;
  m0 << 1 + q1, 1, q3, 1, 1, q3, 1, 1, 1;
  const Eigen::Vector3d g(1 + q1, 1, 1);
  return m0.inverse() * g.asDiagonal();
}

std::array<double, 3> normalModeFrequencies(const ModelParams& p) {
  Eigen::EigenSolver<Eigen::Matrix3d> solver(uprightStiffness(p), false);
  std::array<double, 3> f{};
  if (solver.info() != Eigen::Success) {
    f.fill(std::numeric_limits<double>::quiet_NaN());
    return f;
  }
  for (int i = 0; i < 3; ++i)
    f[static_cast<std::size_t>(i)] = std::sqrt(solver.eigenvalues()[i].real());
  std::sort(f.begin(), f.end());
  return f;
}

double ClassicalBand::lowerA(double w) const {
  return std::numbers::sqrt2 / (w * omegaMin);
}
double ClassicalBand::upperA() const {
  return 0.9080463337345775 / 2 / (omegaMax * omegaMax);
}

ClassicalBand classicalBand(const ModelParams& p) {
  const auto f = normalModeFrequencies(p);
  return ClassicalBand{f[0], f[2]};
}

int floquetStepsPerPeriod(const ModelParams& p) {
  if (!finiteParams(p) || p.w == 0) return minSteps;
  const double norm = uprightStiffness(p).cwiseAbs().rowwise().sum().maxCoeff();
  const double w = std::fabs(p.w);
  // The local rate of the linear system is at most sqrt(|gEff| * |K|) + |c|.
  const double rate = std::sqrt((1 + std::fabs(p.a) * w * w) * norm) + std::fabs(p.c);
  const double steps = std::ceil(rate * (2 * std::numbers::pi / w) / phasePerStep);
  if (!(steps >= minSteps)) return minSteps;
  return steps > maxSteps ? maxSteps : static_cast<int>(steps);
}

Eigen::Matrix<double, 6, 6> monodromyMatrix(const ModelParams& p, int steps, int& scaleExponent) {
  scaleExponent = 0;
  const Eigen::Matrix3d k = uprightStiffness(p);
  const double w = std::fabs(p.w), aw2 = p.a * (w * w), c = p.c;
  const double h = (2 * std::numbers::pi / w) / steps;
  auto gEff = [&](double t) { return 1 + aw2 * std::cos(w * t); };

  // The fundamental matrix in two halves: angles P and velocities Q, both starting from I.
  Block P = Block::Zero(), Q = Block::Zero();
  P.leftCols<3>().setIdentity();
  Q.rightCols<3>().setIdentity();
  for (int n = 0; n < steps; ++n) {
    const double t = n * h;
    const double g0 = gEff(t), gHalf = gEff(t + h / 2), g1 = gEff(t + h);
    const Block k1p = Q;
    const Block k1q = g0 * (k * P) - c * Q;
    const Block p2 = P + (h / 2) * k1p, q2 = Q + (h / 2) * k1q;
    const Block k2p = q2;
    const Block k2q = gHalf * (k * p2) - c * q2;
    const Block p3 = P + (h / 2) * k2p, q3 = Q + (h / 2) * k2q;
    const Block k3p = q3;
    const Block k3q = gHalf * (k * p3) - c * q3;
    const Block p4 = P + h * k3p, q4 = Q + h * k3q;
    const Block k4p = q4;
    const Block k4q = g1 * (k * p4) - c * q4;
    P += (h / 6) * (k1p + 2 * k2p + 2 * k3p + k4p);
    Q += (h / 6) * (k1q + 2 * k2q + 2 * k3q + k4q);
    if ((n & 7) == 7) {
      const double big = std::max(P.cwiseAbs().maxCoeff(), Q.cwiseAbs().maxCoeff());
      if (!std::isfinite(big)) break;
      if (big > rescaleAbove) {
        P = std::ldexp(1.0, -400) * P;
        Q = std::ldexp(1.0, -400) * Q;
        scaleExponent += 400;
      }
    }
  }
  Eigen::Matrix<double, 6, 6> m;
  m.topRows<3>() = P;
  m.bottomRows<3>() = Q;
  return m;
}

FloquetResult computeFloquet(const ModelParams& p, int steps) {
  FloquetResult r;
  if (!finiteParams(p)) {
    r.maxModulus = std::numeric_limits<double>::quiet_NaN();
    return r;
  }
  if (p.w == 0) {
    r.maxModulus = std::numeric_limits<double>::infinity();
    return r;
  }
  if (steps <= 0) steps = floquetStepsPerPeriod(p);
  const Eigen::Matrix<double, 6, 6> m = monodromyMatrix(p, steps, r.scaleExponent);
  if (!m.allFinite()) {
    r.maxModulus = std::numeric_limits<double>::quiet_NaN();
    return r;
  }
  Eigen::EigenSolver<Eigen::Matrix<double, 6, 6>> solver(m, false);
  if (solver.info() != Eigen::Success) {
    r.maxModulus = std::numeric_limits<double>::quiet_NaN();
    return r;
  }
  double largest = 0;
  for (int i = 0; i < 6; ++i) {
    const std::complex<double> mu = solver.eigenvalues()[i];
    r.multipliers[static_cast<std::size_t>(i)] = mu;
    largest = std::max(largest, std::abs(mu));
  }
  r.maxModulus = std::ldexp(largest, r.scaleExponent);
  r.stable = p.a != 0 && r.maxModulus < stableBelow;
  return r;
}

}  // namespace pendulums::eigen_reference
