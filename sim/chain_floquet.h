#pragma once

#include <array>
#include <complex>
#include <span>

#include "sim/chain.h"
#include "sim/small_matrix.h"

namespace pendulums {

// About the upright rest state the chain's equations reduce to
//   theta'' = gEff(t) K theta - c theta',   gEff(t) = 1 + a w^2 cos(w t),
// with K = M0^-1 G: the velocity terms are quadratic and drop out, M0_ij = mu_max(i,j) is the
// mass matrix with every angle 0 and G = diag(mu_i) the gravity terms' linear part.
SmallMatrix chainUprightStiffness(const ChainParams& p);

// The hanging chain's normal-mode angular frequencies, sqrt(eig(K)), slowest first, in the first
// chainLinks(p) entries. K is similar to the symmetric positive-definite G^1/2 M0^-1 G^1/2, so
// its eigenvalues are real and positive; NaN where they cannot be found.
std::array<double, maxLinks> chainNormalModeFrequencies(const ChainParams& p);

// The classical estimate of the stable band for small a and large w: the slowest mode needs
// enough vibration to be held up (a w omegaMin > sqrt(2)), the fastest must stay below the first
// parametric resonance (a omegaMax^2 < firstTongueQ / 2 = 0.45402).
struct ChainClassicalBand {
  // A mode of frequency omega obeys x'' = omega^2 (1 + a w^2 cos w t) x; with tau = w t / 2 that is
  // Mathieu's x'' + (A - 2 q cos 2 tau) x = 0 with A = -4 omega^2 / w^2 and q = 2 a omega^2. For
  // large w, A tends to 0 and the first tongue begins where b1(q) = 0.
  static constexpr double firstTongueQ = 0.9080463337345775;

  double omegaMin = 0;
  double omegaMax = 0;
  double lowerA(double w) const;
  double upperA() const;
};
ChainClassicalBand chainClassicalBand(const ChainParams& p);

struct ChainFloquetResult {
  // Largest multiplier modulus; +infinity for w = 0, whose period is endless, and NaN where the
  // parameters are not finite or the multipliers cannot be found.
  double maxModulus = 0;
  bool stable = false;
  int count = 0;  // 2 chainLinks(p) multipliers, or none where maxModulus is not finite
  std::array<std::complex<double>, maxOrder> multipliers{};  // scaled by 2^-scaleExponent
  int scaleExponent = 0;
};

// Runge-Kutta steps over one period that keep each step's phase advance small at this point.
int chainFloquetStepsPerPeriod(const ChainParams& p);

// The monodromy matrix of the linearised equations over one period 2 pi / |w| by classical
// Runge-Kutta, entries scaled by 2^-scaleExponent to stay in range. Needs w != 0 and steps > 0.
SmallMatrix chainMonodromyMatrix(const ChainParams& p, int steps, int& scaleExponent);

// chainMonodromyMatrix a few steps at a time, so that a caller can spread one long period over
// several slices of its own time: the same steps in the same order give the same matrix, bit for
// bit. Holds everything it needs; nothing is allocated.
class ChainMonodromyRun {
 public:
  // Needs w != 0 and steps > 0.
  void start(const ChainParams& p, int steps);
  // Takes up to `most` more steps; true once the period is done, or once the growth went past
  // even the rescaling, which no further step can mend.
  bool advance(int most);
  bool done() const { return step_ >= steps_; }
  int stepsLeft() const { return steps_ - step_; }
  // The matrix as far as the steps have gone.
  SmallMatrix matrix(int& scaleExponent) const;

 private:
  // One half of the fundamental matrix: the angles' rows or the velocities' rows, 2N columns.
  using Block = std::array<std::array<double, maxOrder>, maxLinks>;

  SmallMatrix k_;
  int n_ = 0;
  double w_ = 0, aw2_ = 0, c_ = 0, h_ = 0;
  Block p_{}, q_{};
  int step_ = 0, steps_ = 0;
  int scaleExponent_ = 0;
};

// The multipliers of a monodromy matrix found for these parameters, as computeChainFloquet gives
// them.
ChainFloquetResult chainFloquetOfMonodromy(const ChainParams& p, const SmallMatrix& m,
                                           int scaleExponent);

// The monodromy matrix's eigenvalues. steps <= 0 takes chainFloquetStepsPerPeriod. The upright
// state is stable when every multiplier has modulus below 1 (within 1e-7, the integration's
// accuracy, so that the undamped system's unit circle counts as stable); a = 0 or w = 0 is the
// still pivot and counts as unstable, and so does anything not finite.
ChainFloquetResult computeChainFloquet(const ChainParams& p, int steps = 0);

// computeChainFloquet(points[i]) into results[i] for every point (as many as both spans hold),
// each result the very one, bit for bit. Points of one chain (links and masses), one damping c
// and one |w|, which differ in a alone, as a column of a stability map does, are taken several
// at a time in vector lanes: hand them over in runs of chainFloquetBatchPoints or more.
constexpr int chainFloquetBatchPoints = 8;
void computeChainFloquetBatch(std::span<const ChainParams> points,
                              std::span<ChainFloquetResult> results);

}  // namespace pendulums
