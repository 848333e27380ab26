#pragma once

// The Runge-Kutta steps of the linearised chain for several points of one w at once, each point
// a vector lane. Every lane takes the operations of the one-point steps (chain_monodromy_lanes.h)
// in their order, so each point's matrix is theirs bit for bit. Included by one file per
// instruction set under that header's rules: internal linkage, built-ins and the library's cos
// alone.

#include <math.h>

#include <cstdint>

#include "sim/chain_monodromy_cosine.h"
#include "sim/chain_monodromy_steps.h"

namespace pendulums::monodromy {
namespace {

using Points = double __attribute__((vector_size(8 * batchLanes)));
using PointBits = std::int64_t __attribute__((vector_size(8 * batchLanes)));

// Vectors go by reference, or through casts, which reinterpret their bits: one returned by value
// would ask for a calling convention of the wider instruction sets.
[[gnu::always_inline]] inline void load(Points& v, const double (&x)[batchLanes]) {
  __builtin_memcpy(&v, x, sizeof v);
}

// to = yes where the mask is set, else no, bit for bit.
[[gnu::always_inline]] inline void choose(Points& to, const PointBits& mask, const Points& yes,
                                          const Points& no) {
  to = (Points)(((PointBits)yes & mask) | ((PointBits)no & ~mask));
}

[[gnu::always_inline]] inline bool anySet(const PointBits& mask) {
  bool any = false;
  for (int l = 0; l < batchLanes; ++l) any = any || mask[l] != 0;
  return any;
}

// The drive's cosine at the step's three phases in every lane. A lane whose three phases are not
// all within one period takes the library's for all three, as the one-point steps do.
[[gnu::always_inline]] inline void pointCosines(const Points (&x)[3], Points (&out)[3]) {
  PointBits inRange = ~PointBits{};
  for (int s = 0; s < 3; ++s) {
    inRange &= (PointBits)(x[s] >= 0.0);
    inRange &= (PointBits)(x[s] <= 64.0);
    reducedCosine<Points, PointBits>(x[s], out[s]);
  }
  if (!anySet(~inRange)) return;
  for (int l = 0; l < batchLanes; ++l)
    if (inRange[l] == 0)
      for (int s = 0; s < 3; ++s) out[s][l] = ::cos(x[s][l]);
}

template <int N>
struct PointState {
  Points p[N][2 * N], q[N][2 * N];  // row, column
};

// rate = g K angles - c velocities for one column, the sum over m in order.
template <int N>
[[gnu::always_inline]] inline void pointRates(const double (&k)[N][N], const Points& g, double c,
                                              const Points (&angles)[N],
                                              const Points (&velocities)[N], Points (&rate)[N]) {
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    Points kp{};
#pragma GCC unroll 5
    for (int m = 0; m < N; ++m) kp += k[i][m] * angles[m];
    rate[i] = g * kp - c * velocities[i];
  }
}

struct StepFactors {
  Points g0, gHalf, g1, half, whole, sixth;
  PointBits live;  // the lanes still within their steps
};

// One step of column j: the four stages and the weighted sums of their rates
// ((r1 + 2 r2) + 2 r3) + r4, as the one-point steps take them. Past the fewest steps of the
// batch, lanes whose period is done keep their values. The loops over rows are unrolled, so
// that the column's vectors stay in registers.
template <int N, bool someDone>
[[gnu::always_inline]] inline void stepColumn(PointState<N>& st, int j, const double (&k)[N][N],
                                              double c, const StepFactors& f) {
  Points p[N], q[N], rate[N], ps[N], qs[N], sumP[N], sumQ[N];
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    p[i] = st.p[i][j];
    q[i] = st.q[i][j];
  }
  pointRates(k, f.g0, c, p, q, rate);
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    sumP[i] = q[i];
    sumQ[i] = rate[i];
    ps[i] = p[i] + f.half * q[i];
    qs[i] = q[i] + f.half * rate[i];
  }
  pointRates(k, f.gHalf, c, ps, qs, rate);
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    sumP[i] = sumP[i] + 2.0 * qs[i];
    sumQ[i] = sumQ[i] + 2.0 * rate[i];
    ps[i] = p[i] + f.half * qs[i];
    qs[i] = q[i] + f.half * rate[i];
  }
  pointRates(k, f.gHalf, c, ps, qs, rate);
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    sumP[i] = sumP[i] + 2.0 * qs[i];
    sumQ[i] = sumQ[i] + 2.0 * rate[i];
    ps[i] = p[i] + f.whole * qs[i];
    qs[i] = q[i] + f.whole * rate[i];
  }
  pointRates(k, f.g1, c, ps, qs, rate);
#pragma GCC unroll 5
  for (int i = 0; i < N; ++i) {
    sumP[i] = sumP[i] + qs[i];
    sumQ[i] = sumQ[i] + rate[i];
    const Points nextP = p[i] + f.sixth * sumP[i];
    const Points nextQ = q[i] + f.sixth * sumQ[i];
    if (someDone) {
      choose(st.p[i][j], f.live, nextP, p[i]);
      choose(st.q[i][j], f.live, nextQ, q[i]);
    } else {
      st.p[i][j] = nextP;
      st.q[i][j] = nextQ;
    }
  }
}

template <int N, bool someDone>
[[gnu::always_inline]] inline void stepAll(PointState<N>& st, const double (&k)[N][N], double c,
                                           const StepFactors& f) {
  // Column by column, never unrolled: the columns side by side would not fit the registers, and
  // their spills cost more than their overlap gains.
#pragma GCC unroll 1
  for (int j = 0; j < 2 * N; ++j) stepColumn<N, someDone>(st, j, k, c, f);
}

template <int N>
void takeBatch(const BatchSteps& s, BatchMatrices& out) {
  double k[N][N];
  for (int i = 0; i < N; ++i)
    for (int m = 0; m < N; ++m) k[i][m] = s.k[i][m];
  const double w = s.w, c = s.c;
  Points aw2, h;
  load(aw2, s.aw2);
  load(h, s.h);
  StepFactors f;
  f.half = h / 2;
  f.whole = h;
  f.sixth = h / 6;
  PointBits steps;
  int fewest = s.steps[0], most = s.steps[0];
  for (int l = 0; l < batchLanes; ++l) {
    steps[l] = s.steps[l];
    fewest = s.steps[l] < fewest ? s.steps[l] : fewest;
    most = s.steps[l] > most ? s.steps[l] : most;
  }
  // The fundamental matrix starts from the identity: P's first N columns, Q's last N.
  PointState<N> st{};
  for (int i = 0; i < N; ++i) {
    st.p[i][i] = Points{} + 1.0;
    st.q[i][N + i] = Points{} + 1.0;
  }
  PointBits grown{}, exponent{};
  for (int step = 0; step < most; ++step) {
    f.live = (PointBits)((PointBits{} + step) < steps);
    Points t = static_cast<double>(step) * h;
    // A finished lane's phase is left at 0, so that it never asks for the library's cosine.
    if (step >= fewest) choose(t, f.live, t, Points{});
    const Points phase[3] = {w * t, w * (t + h / 2), w * (t + h)};
    Points g[3];
    pointCosines(phase, g);
    f.g0 = 1.0 + aw2 * g[0];
    f.gHalf = 1.0 + aw2 * g[1];
    f.g1 = 1.0 + aw2 * g[2];
    if (step < fewest)
      stepAll<N, false>(st, k, c, f);
    else
      stepAll<N, true>(st, k, c, f);
    if ((step & 7) == 7) {
      const PointBits checked = f.live & ~grown;
      constexpr std::int64_t magnitude = 0x7fffffffffffffff;
      Points big{};
      for (int i = 0; i < N; ++i)
        for (int j = 0; j < 2 * N; ++j) {
          const Points pa = (Points)((PointBits)st.p[i][j] & magnitude);
          const Points qa = (Points)((PointBits)st.q[i][j] & magnitude);
          choose(big, (PointBits)(big < pa), pa, big);
          choose(big, (PointBits)(big < qa), qa, big);
        }
      // big skips NaN, so it is not finite only where it is infinite. Such a lane has overgrown
      // and stays as it is, not finite, whatever its further steps make of it.
      const PointBits past = checked & (PointBits)(big > 0x1.fffffffffffffp1023);
      grown |= past;
      const PointBits down = checked & ~past & (PointBits)(big > 0x1p400);
      if (anySet(down)) {
        // A power of two is exact, and 1 leaves the other lanes as they are.
        Points factor;
        choose(factor, down, Points{} + 0x1p-400, Points{} + 1.0);
        for (int i = 0; i < N; ++i)
          for (int j = 0; j < 2 * N; ++j) {
            st.p[i][j] *= factor;
            st.q[i][j] *= factor;
          }
        exponent += down & 400;
      }
    }
  }
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < 2 * N; ++j) {
      __builtin_memcpy(out.p[i][j], &st.p[i][j], sizeof(Points));
      __builtin_memcpy(out.q[i][j], &st.q[i][j], sizeof(Points));
    }
  for (int l = 0; l < batchLanes; ++l) out.scaleExponent[l] = static_cast<int>(exponent[l]);
}

[[gnu::always_inline]] inline void takeBatchFor(const BatchSteps& s, BatchMatrices& out) {
  switch (s.n) {
    case 1:
      return takeBatch<1>(s, out);
    case 2:
      return takeBatch<2>(s, out);
    case 3:
      return takeBatch<3>(s, out);
    case 4:
      return takeBatch<4>(s, out);
    default:
      return takeBatch<5>(s, out);
  }
}

}  // namespace
}  // namespace pendulums::monodromy
