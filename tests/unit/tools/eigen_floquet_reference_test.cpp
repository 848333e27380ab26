#include "tests/unit/tools/eigen_floquet_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sim/derivative.h"
#include "tests/support/params.h"

// The reference's own checks, against the three-rod model and closed forms: what makes it worth
// holding the core's chain code against.
namespace pendulums::eigen_reference {
namespace {

using test::vibration;

ModelParams withMasses(double m1, double m2, double m3) {
  ModelParams p;
  p.m1 = m1;
  p.m2 = m2;
  p.m3 = m3;
  deriveMassRatios(p);
  return p;
}

// Central differences of the full model at upright, pivot still (gEff = 1): the angle columns
// of d(alpha)/d(theta) are K, and the velocity columns are the damping alone.
TEST(EigenReferenceStiffness, MatchesFiniteDifferencesOfTheModel) {
  for (const ModelParams& masses :
       {withMasses(1, 1, 1), withMasses(2, 0.5, 1.5), withMasses(0.3, 3, 0.7)}) {
    ModelParams p = masses;
    p.c = 0.3;
    const Eigen::Matrix3d k = uprightStiffness(p);
    const double h = 1e-6;
    for (int j = 0; j < 6; ++j) {
      PendulumState plus, minus;
      plus[j] = h;
      minus[j] = -h;
      const PendulumState fp = computeDerivative(plus, p), fm = computeDerivative(minus, p);
      for (int i = 0; i < 3; ++i) {
        const double d = (fp[3 + i] - fm[3 + i]) / (2 * h);
        const double expected = j < 3 ? k(i, j) : (i == j - 3 ? -p.c : 0.0);
        EXPECT_NEAR(d, expected, 1e-7)
            << "masses " << p.m1 << "," << p.m2 << "," << p.m3 << " row " << i << " column " << j;
      }
    }
  }
}

TEST(EigenReferenceModes, UnitMassesAndTheClassicalBand) {
  const ModelParams p;
  const auto f = normalModeFrequencies(p);
  EXPECT_NEAR(f[0], 0.6448, 1e-4);
  EXPECT_NEAR(f[1], 1.5147, 1e-4);
  EXPECT_NEAR(f[2], 2.5080, 1e-4);
  const ClassicalBand band = classicalBand(p);
  EXPECT_NEAR(band.lowerA(70), std::numbers::sqrt2 / (70 * f[0]), 1e-15);
  EXPECT_NEAR(band.upperA(), 0.454023 / (f[2] * f[2]), 1e-6);
  // Scene 3's point lies inside the band.
  EXPECT_LT(band.lowerA(70), 0.04);
  EXPECT_GT(band.upperA(), 0.04);
}

// Classical Runge-Kutta is fourth order: doubling the steps cuts the error about sixteenfold,
// and the default step count is already converged to far better than any boundary needs.
TEST(EigenReferenceFloquet, ConvergesWithStepsPerPeriod) {
  for (const ModelParams& p : {vibration(0.04, 70), vibration(0.01, 70), vibration(0.09, 70),
                               vibration(0.1, 150), vibration(0.06, 10)}) {
    const int n = floquetStepsPerPeriod(p);
    const double fine = computeFloquet(p, 16 * n).maxModulus;
    const double e1 = std::fabs(computeFloquet(p, n / 4).maxModulus - fine);
    const double e2 = std::fabs(computeFloquet(p, n / 2).maxModulus - fine);
    const double e0 = std::fabs(computeFloquet(p, n).maxModulus - fine);
    SCOPED_TRACE(testing::Message() << "a " << p.a << " w " << p.w << " steps " << n);
    EXPECT_LT(e0, 1e-7 * fine);
    if (e1 > 1e-11 * fine) {
      EXPECT_GT(e1 / e2, 10);
    }
  }
}

// theta = exp(-c t / 2) phi removes the uniform damping, and the undamped system conserves
// phase volume with multipliers on the unit circle where it is stable: every damped multiplier
// then has modulus exactly exp(-c pi / w).
TEST(EigenReferenceFloquet, StableMultipliersLieOnTheDampedCircle) {
  struct Case {
    double a, w, c;
  };
  for (const Case& k : {Case{0.04, 70, 0.2}, Case{0.06, 40, 0.2}, Case{0.02, 130, 0.2},
                        Case{0.05, 100, 0.5}, Case{0.03, 80, 0}}) {
    const FloquetResult r = computeFloquet(vibration(k.a, k.w, k.c));
    const double expected = std::exp(-k.c * std::numbers::pi / k.w);
    SCOPED_TRACE(testing::Message() << "a " << k.a << " w " << k.w << " c " << k.c);
    EXPECT_TRUE(r.stable);
    EXPECT_NEAR(r.maxModulus, expected, 1e-9);
    for (const auto& mu : r.multipliers) {
      EXPECT_NEAR(std::ldexp(std::abs(mu), r.scaleExponent), expected, 1e-7);
    }
  }
  EXPECT_NEAR(computeFloquet(vibration(0.04, 70)).maxModulus, 0.991064, 5e-7);
}

TEST(EigenReferenceFloquet, StillPivotIsUnstable) {
  const FloquetResult noAmplitude = computeFloquet(vibration(0, 70));
  EXPECT_FALSE(noAmplitude.stable);
  // Over one period the fastest growing mode of the still pivot gains exp(omegaMax * 2 pi / w).
  const double omegaMax = normalModeFrequencies(ModelParams{})[2];
  const double c = 0.2;
  const double rate = -c / 2 + std::sqrt(c * c / 4 + omegaMax * omegaMax);
  EXPECT_NEAR(noAmplitude.maxModulus, std::exp(rate * 2 * std::numbers::pi / 70), 1e-9);

  const FloquetResult noFrequency = computeFloquet(vibration(0.04, 0));
  EXPECT_FALSE(noFrequency.stable);
  EXPECT_TRUE(std::isinf(noFrequency.maxModulus));
}

// Inputs beyond the tool's ranges still give an answer, never a crash or a false "stable".
TEST(EigenReferenceFloquet, ExtremeInputsStayDefined) {
  const FloquetResult slow = computeFloquet(vibration(0.001, 1e-4));
  EXPECT_FALSE(slow.stable);
  EXPECT_GT(slow.maxModulus, 1e100);
  const FloquetResult huge = computeFloquet(vibration(1e6, 1e6));
  EXPECT_FALSE(huge.stable);
  EXPECT_FALSE(computeFloquet(vibration(std::nan(""), 70)).stable);
  EXPECT_FALSE(computeFloquet(vibration(0.04, INFINITY)).stable);
}

double lowerEdge(double w) {
  const ClassicalBand band = classicalBand(ModelParams{});
  double lo = 0.5 * band.lowerA(w), hi = 1.5 * band.lowerA(w);
  EXPECT_FALSE(computeFloquet(vibration(lo, w)).stable);
  EXPECT_TRUE(computeFloquet(vibration(hi, w)).stable);
  for (int k = 0; k < 40; ++k) {
    const double mid = (lo + hi) / 2;
    (computeFloquet(vibration(mid, w)).stable ? hi : lo) = mid;
  }
  return (lo + hi) / 2;
}

double upperEdge(double w) {
  double lo = 0.05, hi = 0.095;
  EXPECT_TRUE(computeFloquet(vibration(lo, w)).stable);
  EXPECT_FALSE(computeFloquet(vibration(hi, w)).stable);
  for (int k = 0; k < 40; ++k) {
    const double mid = (lo + hi) / 2;
    (computeFloquet(vibration(mid, w)).stable ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// Small a and large w: the lower edge is the classical curve to 0.01%; the upper edge lies a
// little above 0.45402 / omegaMax^2, the first resonance's limit for fast vibration, as the
// finite w and the damping move it up.
TEST(EigenReferenceFloquet, BoundaryFollowsTheClassicalBand) {
  const ClassicalBand band = classicalBand(ModelParams{});
  for (double w : {100.0, 115.0, 130.0, 150.0}) {
    SCOPED_TRACE(testing::Message() << "w " << w);
    EXPECT_NEAR(lowerEdge(w) / band.lowerA(w), 1, 1e-4);
    const double upper = upperEdge(w) / band.upperA();
    EXPECT_GT(upper, 1.0);
    EXPECT_LT(upper, 1.02);
  }
}

}  // namespace
}  // namespace pendulums::eigen_reference
