#pragma once

// The Runge-Kutta steps of the linearised chain with the fundamental matrix's columns in vector
// lanes. Included by one file per instruction set, each compiling it for its own; everything
// here has internal linkage and calls no inline function of another header (only built-ins and
// the library's cos), so that no copy compiled for a wider instruction set can stand in for the
// plain build's at link time, even without optimisation.

#include <math.h>

#include <cstdint>

#include "sim/chain_monodromy_steps.h"

namespace pendulums::monodromy {
namespace {

// The drive's phases, four a step.
using Lanes = double __attribute__((vector_size(32)));
using LaneBits = std::int64_t __attribute__((vector_size(32)));
constexpr int laneCount = 4;

#if !defined(PENDULUMS_COLUMN_LANES)
#define PENDULUMS_COLUMN_LANES 4
#endif
// The fundamental matrix's columns, as many a register as the instruction set holds.
constexpr int columnLanes = PENDULUMS_COLUMN_LANES;
using Columns = double __attribute__((vector_size(8 * columnLanes)));

[[gnu::always_inline]] inline void fill(Columns& v, double x) {
  for (int l = 0; l < columnLanes; ++l) v[l] = x;
}

// The drive's cosine, four phases at once. The phase stays within one period, 0 to 2 pi and a
// rounding more, where a reduction by a two-part pi / 2 loses nothing; anything else (not
// finite, or beyond that range) goes to the library lane by lane. The polynomials are the
// classical minimax ones on [-pi/4, pi/4], good to below an ulp.
[[gnu::always_inline]] inline void cosines(const Lanes& x, Lanes& out) {
  bool inRange = true;
  for (int i = 0; i < laneCount; ++i) inRange = inRange && x[i] >= 0 && x[i] <= 64;
  if (!inRange) {
    for (int i = 0; i < laneCount; ++i) out[i] = ::cos(x[i]);
    return;
  }
  constexpr double twoOverPi = 6.36619772367581382433e-01;
  constexpr double shifter = 0x1.8p52;
  constexpr double pio2Head = 1.57079632673412561417e+00;  // 33 bits: k * pio2Head is exact
  constexpr double pio2Tail = 6.07710050650619224932e-11;
  const Lanes shifted = x * twoOverPi + shifter;
  LaneBits quadrant;
  __builtin_memcpy(&quadrant, &shifted, sizeof quadrant);
  const Lanes k = shifted - shifter;
  const Lanes r = (x - k * pio2Head) - k * pio2Tail;
  const Lanes z = r * r;

  constexpr double c1 = 4.16666666666666019037e-02, c2 = -1.38888888888741095749e-03,
                   c3 = 2.48015872894767294178e-05, c4 = -2.75573143513906633035e-07,
                   c5 = 2.08757232129817482790e-09, c6 = -1.13596475577881948265e-11;
  const Lanes cp = z * (c1 + z * (c2 + z * (c3 + z * (c4 + z * (c5 + z * c6)))));
  const Lanes hz = 0.5 * z;
  const Lanes one = {1, 1, 1, 1};
  const Lanes wv = one - hz;
  const Lanes cosR = wv + (((one - wv) - hz) + z * cp);

  constexpr double s1 = -1.66666666666666324348e-01, s2 = 8.33333333332248946124e-03,
                   s3 = -1.98412698298579493134e-04, s4 = 2.75573137070700676789e-06,
                   s5 = -2.50507602534068634195e-08, s6 = 1.58969099521155010221e-10;
  const Lanes sp = s2 + z * (s3 + z * (s4 + z * (s5 + z * s6)));
  const Lanes v = z * r;
  const Lanes sinR = r + v * (s1 + z * sp);

  // cos x is cos r, -sin r, -cos r, sin r in quadrants 0 to 3.
  LaneBits cosBits, sinBits;
  __builtin_memcpy(&cosBits, &cosR, sizeof cosBits);
  __builtin_memcpy(&sinBits, &sinR, sizeof sinBits);
  const LaneBits odd = -(quadrant & 1);
  const LaneBits sign = ((quadrant + 1) & 2) << 62;
  const LaneBits bits = ((sinBits & odd) | (cosBits & ~odd)) ^ sign;
  __builtin_memcpy(&out, &bits, sizeof out);
}

template <int N>
struct Work {
  static constexpr int across = (2 * N + columnLanes - 1) / columnLanes;
  Columns e[N][across];
};

// rate = g K angles - c velocities for one group of column lanes, the sum over m in order.
template <int N>
[[gnu::always_inline]] inline void velocityRate(const Columns (&k)[N][N], const Columns& g,
                                                const Columns& c, const Columns (&angles)[N],
                                                const Columns (&velocities)[N],
                                                Columns (&rate)[N]) {
  for (int i = 0; i < N; ++i) {
    Columns kp{};
    for (int m = 0; m < N; ++m) kp += k[i][m] * angles[m];
    rate[i] = g * kp - c * velocities[i];
  }
}

template <int N>
bool takeSteps(const Steps& s, Block& pBlock, Block& qBlock, int& stepAt, int last,
               int& scaleExponent) {
  constexpr int across = Work<N>::across;
  Columns k[N][N];
  for (int i = 0; i < N; ++i)
    for (int m = 0; m < N; ++m) {
      fill(k[i][m], s.k[i][m]);
    }
  const double w = s.w, aw2 = s.aw2, h = s.h;
  Columns c{};
  fill(c, s.c);
  // The columns past 2N are zeros, which stay zeros and are never read.
  Work<N> P, Q;
  double blockP[maxLinks][maxOrder], blockQ[maxLinks][maxOrder];
  static_assert(sizeof blockP == sizeof(Block));
  __builtin_memcpy(blockP, &pBlock, sizeof blockP);
  __builtin_memcpy(blockQ, &qBlock, sizeof blockQ);
  for (int i = 0; i < N; ++i) {
    double rowP[across * columnLanes] = {}, rowQ[across * columnLanes] = {};
    __builtin_memcpy(rowP, blockP[i], sizeof(double) * 2 * N);
    __builtin_memcpy(rowQ, blockQ[i], sizeof(double) * 2 * N);
    __builtin_memcpy(P.e[i], rowP, sizeof rowP);
    __builtin_memcpy(Q.e[i], rowQ, sizeof rowQ);
  }
  Columns twoV{}, halfV{}, wholeV{}, sixth{};
  fill(twoV, 2);
  fill(halfV, h / 2);
  fill(wholeV, h);
  fill(sixth, h / 6);
  bool grown = false;
  int step = stepAt;
  for (; step < last; ++step) {
    const double t = step * h;
    const Lanes phase = {w * t, w * (t + h / 2), w * (t + h), w * (t + h)};
    Lanes g;
    cosines(phase, g);
    const double g0 = 1 + aw2 * g[0], gHalf = 1 + aw2 * g[1], g1 = 1 + aw2 * g[2];
    Columns g0v{}, gHalfV{}, g1v{};
    fill(g0v, g0);
    fill(gHalfV, gHalf);
    fill(g1v, g1);
    // Each group of columns is a linear system of its own: the whole step, its four stages and
    // the weighted sums of their rates ((r1 + 2 r2) + 2 r3) + r4, is taken for one group at a
    // time, where it stays in registers.
    for (int j = 0; j < across; ++j) {
      Columns p[N], q[N], rate[N], ps[N], qs[N], sumP[N], sumQ[N];
      for (int i = 0; i < N; ++i) {
        p[i] = P.e[i][j];
        q[i] = Q.e[i][j];
      }
      velocityRate(k, g0v, c, p, q, rate);
      for (int i = 0; i < N; ++i) {
        sumP[i] = q[i];
        sumQ[i] = rate[i];
        ps[i] = p[i] + halfV * q[i];
        qs[i] = q[i] + halfV * rate[i];
      }
      velocityRate(k, gHalfV, c, ps, qs, rate);
      for (int i = 0; i < N; ++i) {
        sumP[i] = sumP[i] + twoV * qs[i];
        sumQ[i] = sumQ[i] + twoV * rate[i];
        ps[i] = p[i] + halfV * qs[i];
        qs[i] = q[i] + halfV * rate[i];
      }
      velocityRate(k, gHalfV, c, ps, qs, rate);
      for (int i = 0; i < N; ++i) {
        sumP[i] = sumP[i] + twoV * qs[i];
        sumQ[i] = sumQ[i] + twoV * rate[i];
        ps[i] = p[i] + wholeV * qs[i];
        qs[i] = q[i] + wholeV * rate[i];
      }
      velocityRate(k, g1v, c, ps, qs, rate);
      for (int i = 0; i < N; ++i) {
        sumP[i] = sumP[i] + qs[i];
        sumQ[i] = sumQ[i] + rate[i];
        P.e[i][j] = p[i] + sixth * sumP[i];
        Q.e[i][j] = q[i] + sixth * sumQ[i];
      }
    }
    if ((step & 7) == 7) {
      double big = 0;
      for (int i = 0; i < N; ++i)
        for (int j = 0; j < 2 * N; ++j) {
          const double pa = __builtin_fabs(P.e[i][j / columnLanes][j % columnLanes]);
          const double qa = __builtin_fabs(Q.e[i][j / columnLanes][j % columnLanes]);
          if (big < pa) big = pa;
          if (big < qa) big = qa;
        }
      if (!__builtin_isfinite(big)) {
        grown = true;
        break;
      }
      // Past 2^400 the columns are scaled down by a power of two, which is exact, as ldexp is.
      if (big > 0x1p400) {
        Columns down{};
        fill(down, 0x1p-400);
        for (int i = 0; i < N; ++i)
          for (int j = 0; j < across; ++j) {
            P.e[i][j] *= down;
            Q.e[i][j] *= down;
          }
        scaleExponent += 400;
      }
    }
  }
  stepAt = step;
  for (int i = 0; i < N; ++i) {
    __builtin_memcpy(blockP[i], P.e[i], sizeof(double) * 2 * N);
    __builtin_memcpy(blockQ[i], Q.e[i], sizeof(double) * 2 * N);
  }
  __builtin_memcpy(&pBlock, blockP, sizeof blockP);
  __builtin_memcpy(&qBlock, blockQ, sizeof blockQ);
  return !grown;
}

[[gnu::always_inline]] inline bool takeStepsFor(const Steps& s, Block& p, Block& q, int& step,
                                                int last, int& scaleExponent) {
  switch (s.n) {
    case 1:
      return takeSteps<1>(s, p, q, step, last, scaleExponent);
    case 2:
      return takeSteps<2>(s, p, q, step, last, scaleExponent);
    case 3:
      return takeSteps<3>(s, p, q, step, last, scaleExponent);
    case 4:
      return takeSteps<4>(s, p, q, step, last, scaleExponent);
    default:
      return takeSteps<5>(s, p, q, step, last, scaleExponent);
  }
}

}  // namespace
}  // namespace pendulums::monodromy
