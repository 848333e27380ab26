#include "sim/chain_floquet.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "sim/chain_monodromy_steps.h"
#include "sim/real_eigenvalues.h"

namespace pendulums {

namespace {

// The step-count rule and the stability margin of the three-rod stability map, so that both
// give the same verdicts.
//
// Each step advances the fastest local motion by at most this phase, in radians: small enough
// that classical Runge-Kutta's error over a period stays near 1e-9.
constexpr double phasePerStep = 0.02;
constexpr int minSteps = 64;
// Only w below about 0.01 needs more. Accuracy falls there, but a w^2 < 1 for any amplitude up
// to 10, so gEff never changes sign and nothing can hold the upright state up.
constexpr int maxSteps = 1 << 16;
// Below 1 up to the integration's error: without damping the stable multipliers lie on the unit
// circle itself, and rounding alone must not decide each point.
constexpr double stableBelow = 1 + 1e-7;

constexpr double naN = std::numeric_limits<double>::quiet_NaN();

bool finiteParams(const ChainParams& p) {
  if (!std::isfinite(p.a) || !std::isfinite(p.w) || !std::isfinite(p.c)) return false;
  for (int i = 0; i < chainLinks(p); ++i) {
    const double m = p.mass[static_cast<std::size_t>(i)];
    if (!(std::isfinite(m) && m > 0)) return false;
  }
  return true;
}

double& at(monodromy::Block& b, int i, int j) {
  return b[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}
double at(const monodromy::Block& b, int i, int j) {
  return b[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

// The widest steps this processor can take, asked once.
monodromy::StepsFunction chooseSteps() {
#if defined(__x86_64__) && defined(__GNUC__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f")) return monodromy::takeStepsAvx512;
  if (__builtin_cpu_supports("avx2")) return monodromy::takeStepsAvx2;
#endif
  return monodromy::takeStepsPlain;
}

bool takeSteps(const monodromy::Steps& s, monodromy::Block& p, monodromy::Block& q, int& step,
               int last, int& scaleExponent) {
  static const monodromy::StepsFunction chosen = chooseSteps();
  return chosen(s, p, q, step, last, scaleExponent);
}

monodromy::BatchStepsFunction chooseBatchSteps() {
#if defined(__x86_64__) && defined(__GNUC__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f")) return monodromy::takeBatchStepsAvx512;
  if (__builtin_cpu_supports("avx2")) return monodromy::takeBatchStepsAvx2;
#endif
  return monodromy::takeBatchStepsPlain;
}

void takeBatchSteps(const monodromy::BatchSteps& s, monodromy::BatchMatrices& out) {
  static const monodromy::BatchStepsFunction chosen = chooseBatchSteps();
  chosen(s, out);
}

// Points whose steps differ in the amplitude alone: the same stiffness, damping and |w|, to the
// bit (a damping of -0 is not that of +0 to the steps).
bool stepAlike(const ChainParams& p, const ChainParams& q) {
  const int n = chainLinks(p);
  if (chainLinks(q) != n || std::fabs(p.w) != std::fabs(q.w) ||
      std::bit_cast<std::uint64_t>(p.c) != std::bit_cast<std::uint64_t>(q.c))
    return false;
  for (int i = 0; i < n; ++i)
    if (p.mass[static_cast<std::size_t>(i)] != q.mass[static_cast<std::size_t>(i)]) return false;
  return true;
}

// Up to batchLanes points that step alike, all stepped at once; the lanes left over repeat the
// first point.
void batchOfAlike(const ChainParams* const* points, int count, ChainFloquetResult* const* results) {
  const ChainParams& first = *points[0];
  const int n = chainLinks(first);
  const SmallMatrix k = chainUprightStiffness(first);
  monodromy::BatchSteps s;
  for (int i = 0; i < n; ++i)
    for (int m = 0; m < n; ++m) s.k[i][m] = k(i, m);
  s.n = n;
  s.w = std::fabs(first.w);
  s.c = first.c;
  for (int l = 0; l < monodromy::batchLanes; ++l) {
    const ChainParams& p = *points[l < count ? l : 0];
    s.steps[l] = chainFloquetStepsPerPeriod(p);
    s.aw2[l] = p.a * (s.w * s.w);
    s.h[l] = (2 * std::numbers::pi / s.w) / s.steps[l];
  }
  monodromy::BatchMatrices out;
  takeBatchSteps(s, out);
  for (int l = 0; l < count; ++l) {
    SmallMatrix m;
    m.n = 2 * n;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < 2 * n; ++j) {
        m(i, j) = out.p[i][j][l];
        m(n + i, j) = out.q[i][j][l];
      }
    *results[l] = chainFloquetOfMonodromy(*points[l], m, out.scaleExponent[l]);
  }
}

}  // namespace

SmallMatrix chainUprightStiffness(const ChainParams& p) {
  const int n = chainLinks(p);
  SmallVector mu{};
  double carried = 0;
  for (int i = n - 1; i >= 0; --i) {
    carried += p.mass[static_cast<std::size_t>(i)];
    mu[static_cast<std::size_t>(i)] = carried;
  }
  // Column j of K solves M0 x = mu_j e_j.
  SmallMatrix k;
  k.n = n;
  for (int j = 0; j < n; ++j) {
    SmallMatrix m0;
    for (int r = 0; r < n; ++r)
      for (int s = 0; s <= r; ++s) m0(r, s) = mu[static_cast<std::size_t>(r)];
    SmallVector x{};
    x[static_cast<std::size_t>(j)] = mu[static_cast<std::size_t>(j)];
    choleskySolve(m0, n, x);
    for (int i = 0; i < n; ++i) k(i, j) = x[static_cast<std::size_t>(i)];
  }
  return k;
}

std::array<double, maxLinks> chainNormalModeFrequencies(const ChainParams& p) {
  const int n = chainLinks(p);
  std::array<double, maxLinks> f{};
  EigenvalueList ev;
  if (!finiteParams(p) || !realEigenvalues(chainUprightStiffness(p), ev)) {
    for (int i = 0; i < n; ++i) f[static_cast<std::size_t>(i)] = naN;
    return f;
  }
  for (int i = 0; i < n; ++i)
    f[static_cast<std::size_t>(i)] = std::sqrt(ev.values[static_cast<std::size_t>(i)].real());
  // Insertion sort: at most five entries.
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && f[static_cast<std::size_t>(j)] < f[static_cast<std::size_t>(j - 1)];
         --j)
      std::swap(f[static_cast<std::size_t>(j)], f[static_cast<std::size_t>(j - 1)]);
  return f;
}

double ChainClassicalBand::lowerA(double w) const {
  return std::numbers::sqrt2 / (w * omegaMin);
}
double ChainClassicalBand::upperA() const {
  return firstTongueQ / 2 / (omegaMax * omegaMax);
}

ChainClassicalBand chainClassicalBand(const ChainParams& p) {
  const auto f = chainNormalModeFrequencies(p);
  return ChainClassicalBand{f[0], f[static_cast<std::size_t>(chainLinks(p) - 1)]};
}

int chainFloquetStepsPerPeriod(const ChainParams& p) {
  if (!finiteParams(p) || p.w == 0) return minSteps;
  const int n = chainLinks(p);
  const SmallMatrix k = chainUprightStiffness(p);
  double norm = 0;
  for (int i = 0; i < n; ++i) {
    double row = 0;
    for (int j = 0; j < n; ++j) row += std::fabs(k(i, j));
    norm = std::max(norm, row);
  }
  const double w = std::fabs(p.w);
  // The local rate of the linear system is at most sqrt(|gEff| * |K|) + |c|.
  const double rate = std::sqrt((1 + std::fabs(p.a) * w * w) * norm) + std::fabs(p.c);
  const double steps = std::ceil(rate * (2 * std::numbers::pi / w) / phasePerStep);
  if (!(steps >= minSteps)) return minSteps;
  return steps > maxSteps ? maxSteps : static_cast<int>(steps);
}

void ChainMonodromyRun::start(const ChainParams& p, int steps) {
  scaleExponent_ = 0;
  n_ = chainLinks(p);
  k_ = chainUprightStiffness(p);
  w_ = std::fabs(p.w);
  aw2_ = p.a * (w_ * w_);
  c_ = p.c;
  h_ = (2 * std::numbers::pi / w_) / steps;
  step_ = 0;
  steps_ = steps;

  // The fundamental matrix in two halves, angles P and velocities Q, starting from the identity;
  // the stages as in the three-rod map.
  p_ = monodromy::Block{};
  q_ = monodromy::Block{};
  for (int i = 0; i < n_; ++i) {
    at(p_, i, i) = 1;
    at(q_, i, n_ + i) = 1;
  }
}

bool ChainMonodromyRun::advance(int most) {
  const int last = most < steps_ - step_ ? step_ + most : steps_;
  monodromy::Steps s;
  for (int i = 0; i < n_; ++i)
    for (int m = 0; m < n_; ++m) s.k[i][m] = k_(i, m);
  s.n = n_;
  s.w = w_;
  s.aw2 = aw2_;
  s.c = c_;
  s.h = h_;
  if (!takeSteps(s, p_, q_, step_, last, scaleExponent_)) step_ = steps_;
  return done();
}

SmallMatrix ChainMonodromyRun::matrix(int& scaleExponent) const {
  scaleExponent = scaleExponent_;
  const int n = n_;
  SmallMatrix m;
  m.n = 2 * n;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < 2 * n; ++j) {
      m(i, j) = at(p_, i, j);
      m(n + i, j) = at(q_, i, j);
    }
  return m;
}

SmallMatrix chainMonodromyMatrix(const ChainParams& p, int steps, int& scaleExponent) {
  ChainMonodromyRun run;
  run.start(p, steps);
  run.advance(steps);
  return run.matrix(scaleExponent);
}

ChainFloquetResult computeChainFloquet(const ChainParams& p, int steps) {
  ChainFloquetResult r;
  if (!finiteParams(p)) {
    r.maxModulus = naN;
    return r;
  }
  if (p.w == 0) {
    r.maxModulus = std::numeric_limits<double>::infinity();
    return r;
  }
  if (steps <= 0) steps = chainFloquetStepsPerPeriod(p);
  int scaleExponent = 0;
  const SmallMatrix m = chainMonodromyMatrix(p, steps, scaleExponent);
  return chainFloquetOfMonodromy(p, m, scaleExponent);
}

ChainFloquetResult chainFloquetOfMonodromy(const ChainParams& p, const SmallMatrix& m,
                                           int scaleExponent) {
  ChainFloquetResult r;
  r.scaleExponent = scaleExponent;
  EigenvalueList ev;
  // Not finite entries, from a growth past even the rescaling, fail here too.
  if (!realEigenvalues(m, ev)) {
    r.maxModulus = naN;
    return r;
  }
  double largest = 0;
  r.count = ev.count;
  for (int i = 0; i < ev.count; ++i) {
    const std::complex<double> mu = ev.values[static_cast<std::size_t>(i)];
    r.multipliers[static_cast<std::size_t>(i)] = mu;
    largest = std::max(largest, std::abs(mu));
  }
  r.maxModulus = std::ldexp(largest, r.scaleExponent);
  r.stable = p.a != 0 && r.maxModulus < stableBelow;
  return r;
}

void computeChainFloquetBatch(std::span<const ChainParams> points,
                              std::span<ChainFloquetResult> results) {
  static_assert(chainFloquetBatchPoints == monodromy::batchLanes);
  const std::size_t count = std::min(points.size(), results.size());
  for (std::size_t from = 0; from < count; from += monodromy::batchLanes) {
    const std::size_t to = std::min(count, from + monodromy::batchLanes);
    // The points that step alike with the first one that steps at all go together; the still
    // pivot, parameters that are not finite and any other point are taken alone.
    const ChainParams* alike[monodromy::batchLanes];
    ChainFloquetResult* alikeResults[monodromy::batchLanes];
    int lanes = 0;
    for (std::size_t i = from; i < to; ++i) {
      const ChainParams& p = points[i];
      if (finiteParams(p) && p.w != 0 && (lanes == 0 || stepAlike(*alike[0], p))) {
        alike[lanes] = &p;
        alikeResults[lanes] = &results[i];
        ++lanes;
      } else {
        results[i] = computeChainFloquet(p);
      }
    }
    if (lanes == 1)
      *alikeResults[0] = computeChainFloquet(*alike[0]);
    else if (lanes > 1)
      batchOfAlike(alike, lanes, alikeResults);
  }
}

}  // namespace pendulums
