#pragma once

#include "sim/chain.h"
#include "sim/model_params.h"

namespace pendulums::test {

// Equal masses and the pivot vibrated by amplitude a at angular frequency w, with damping c.
inline ModelParams vibration(double a, double w, double c = 0.2) {
  ModelParams p;
  p.a = a;
  p.w = w;
  p.c = c;
  return p;
}

// The chain of `links` equal rods on the same vibrated pivot.
inline ChainParams chainVibration(int links, double a, double w, double c = 0.2) {
  ChainParams p;
  p.links = links;
  p.a = a;
  p.w = w;
  p.c = c;
  return p;
}

// The three-rod model as a chain: its masses, its pivot and its damping.
inline ChainParams threeLinksLike(const ModelParams& q) {
  ChainParams p = chainVibration(3, q.a, q.w, q.c);
  p.mass = {q.m1, q.m2, q.m3, 1, 1};
  return p;
}

}  // namespace pendulums::test
