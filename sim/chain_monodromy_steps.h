#pragma once

#include <array>

#include "sim/small_matrix.h"

namespace pendulums::monodromy {

// One half of the fundamental matrix: the angles' rows or the velocities' rows, 2N columns.
using Block = std::array<std::array<double, maxOrder>, maxLinks>;

// What the Runge-Kutta steps of the linearised chain read; the state they carry on.
struct Steps {
  double k[maxLinks][maxLinks] = {};  // the upright stiffness K
  int n = 0;
  double w = 0, aw2 = 0, c = 0, h = 0;
};

// Takes the steps from `step` up to `last`, rescaling by 2^-400 where the growth asks for it.
// False where the growth went past even the rescaling; `step` is then the step that found it.
// The columns of the fundamental matrix go side by side in vector lanes, each column taking the
// very operations a scalar loop would, so every build gives the same bits.
using StepsFunction = bool (*)(const Steps&, Block& p, Block& q, int& step, int last,
                               int& scaleExponent);
bool takeStepsPlain(const Steps&, Block& p, Block& q, int& step, int last, int& scaleExponent);
#if defined(__x86_64__)
bool takeStepsAvx2(const Steps&, Block& p, Block& q, int& step, int last, int& scaleExponent);
bool takeStepsAvx512(const Steps&, Block& p, Block& q, int& step, int last, int& scaleExponent);
#endif

}  // namespace pendulums::monodromy
