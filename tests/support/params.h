#pragma once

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

}  // namespace pendulums::test
