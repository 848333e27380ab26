#pragma once

// The Runge-Kutta steps of the linearised chain with the fundamental matrix's columns in vector
// lanes. Included by one file per instruction set, each compiling it for its own; everything
// here has internal linkage and calls no inline function of another header (only built-ins and
// the library's cos), so that no copy compiled for a wider instruction set can stand in for the
// plain build's at link time, even without optimisation.

#include <math.h>

#include <cstdint>

#include "sim/chain_monodromy_cosine.h"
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

// The drive's cosine, four phases at once. The phase stays within one period; anything else
// (not finite, or beyond that range) goes to the library lane by lane.
[[gnu::always_inline]] inline void cosines(const Lanes& x, Lanes& out) {
  bool inRange = true;
  for (int i = 0; i < laneCount; ++i) inRange = inRange && x[i] >= 0 && x[i] <= 64;
  if (!inRange) {
    for (int i = 0; i < laneCount; ++i) out[i] = ::cos(x[i]);
    return;
  }
  reducedCosine<Lanes, LaneBits>(x, out);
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
