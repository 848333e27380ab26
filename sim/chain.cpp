#include "sim/chain.h"

#include <cmath>

namespace pendulums {

int chainLinks(const ChainParams& p) {
  return p.links < 1 ? 1 : (p.links > maxLinks ? maxLinks : p.links);
}

ChainState computeChainDerivative(const ChainState& s, const ChainParams& p) {
  const int n = chainLinks(p);
  const auto at = [](SmallVector& v, int i) -> double& { return v[static_cast<std::size_t>(i)]; };

  // mu_i: the mass carried by rod i, its own bob and every bob beyond it.
  SmallVector mu{};
  double carried = 0;
  for (int i = n - 1; i >= 0; --i) {
    carried += p.mass[static_cast<std::size_t>(i)];
    at(mu, i) = carried;
  }

  // In the frame of the pivot, whose height is y0 - a cos(phase), its upward acceleration
  // a w^2 cos(phase) adds to gravity.
  const double gEff = 1 + p.a * (p.w * p.w) * std::cos(s.phase());

  // Row i of Lagrange's equations, gravity with a plus sign since the angles are measured from
  // the upward vertical:
  //   sum_j mu_max(i,j) (cos(th_i - th_j) alpha_j + sin(th_i - th_j) om_j^2) = gEff mu_i sin th_i
  // The velocity terms move to the right-hand side. The matrix is the kinetic energy's, which is
  // positive for any motion, so it is symmetric positive definite: Cholesky solves it stably
  // without row exchanges, in half the work of elimination, from the lower triangle alone.
  SmallMatrix m;
  m.n = n;
  SmallVector alpha{};
  for (int i = 0; i < n; ++i) at(alpha, i) = gEff * at(mu, i) * std::sin(s.theta(i));
  for (int i = 0; i < n; ++i) {
    m(i, i) = at(mu, i);
    for (int j = 0; j < i; ++j) {
      const double d = s.theta(i) - s.theta(j);
      const double coupling = at(mu, i);  // mu_max(i,j) with j < i
      m(i, j) = coupling * std::cos(d);
      const double sinD = coupling * std::sin(d);
      at(alpha, i) -= sinD * (s.omega(j) * s.omega(j));
      at(alpha, j) += sinD * (s.omega(i) * s.omega(i));
    }
  }
  choleskySolve(m, n, alpha);

  ChainState f;
  for (int i = 0; i < n; ++i) {
    f.theta(i) = s.omega(i);
    f.omega(i) = at(alpha, i) - p.c * s.omega(i);
  }
  f.t() = 1;
  f.phase() = std::fabs(p.w);
  return f;
}

namespace {

// Calls op(k) for each slot the chain uses: its angles, its velocities, the time and the phase.
template <class Op>
void forEachSlot(int n, Op op) {
  for (int i = 0; i < n; ++i) op(static_cast<std::size_t>(i));
  for (int i = 0; i < n; ++i) op(static_cast<std::size_t>(maxLinks + i));
  op(static_cast<std::size_t>(ChainState::timeSlot));
  op(static_cast<std::size_t>(ChainState::phaseSlot));
}

}  // namespace

void chainRk4Step(ChainState& y, ChainRk4Work& work, const ChainParams& p, double dt) {
  const int n = chainLinks(p);
  auto& yv = y.v;
  auto& s = work.stageState.v;
  auto& k1 = work.k1.v;
  auto& k2 = work.k2.v;
  auto& k3 = work.k3.v;
  const auto& f = work.derivative.v;
  forEachSlot(n, [&](std::size_t i) { s[i] = yv[i]; });

  work.derivative = computeChainDerivative(work.stageState, p);
  forEachSlot(n, [&](std::size_t i) {
    k1[i] = f[i] * dt;
    s[i] = k1[i] / 2 + yv[i];
  });
  work.derivative = computeChainDerivative(work.stageState, p);
  forEachSlot(n, [&](std::size_t i) {
    k2[i] = f[i] * dt;
    s[i] = k2[i] / 2 + yv[i];
  });
  work.derivative = computeChainDerivative(work.stageState, p);
  forEachSlot(n, [&](std::size_t i) {
    k3[i] = f[i] * dt;
    s[i] = yv[i] + k3[i];
  });
  work.derivative = computeChainDerivative(work.stageState, p);
  // The same grouping and order as rk4Step: y + (k1 + 2 k2 + 2 k3 + k4) / 6 with k4 = f dt.
  forEachSlot(n, [&](std::size_t i) {
    yv[i] = (((2 * k2[i] + k1[i]) + 2 * k3[i]) + f[i] * dt) / 6 + yv[i];
  });
}

}  // namespace pendulums
