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

// Points taken together, one a vector lane: as many as an AVX-512 register holds.
constexpr int batchLanes = 8;

// Points of one chain (the same K and c) and one drive frequency w, each with its own amplitude
// and so its own step count and step size.
struct BatchSteps {
  double k[maxLinks][maxLinks] = {};
  int n = 0;
  double w = 0, c = 0;
  double aw2[batchLanes] = {}, h[batchLanes] = {};
  int steps[batchLanes] = {};
};

// Each point's monodromy matrix over its whole period, point by point in the innermost index,
// and its scale. A point whose growth went past even the rescaling keeps entries that are not
// finite, and the exponent it had then, just as the one-point steps leave it.
struct BatchMatrices {
  double p[maxLinks][maxOrder][batchLanes];
  double q[maxLinks][maxOrder][batchLanes];
  int scaleExponent[batchLanes];
};

// Every lane takes the one-point steps' very operations in their order, so that each point's
// matrix is theirs bit for bit.
using BatchStepsFunction = void (*)(const BatchSteps&, BatchMatrices&);
void takeBatchStepsPlain(const BatchSteps&, BatchMatrices&);
#if defined(__x86_64__)
void takeBatchStepsAvx2(const BatchSteps&, BatchMatrices&);
void takeBatchStepsAvx512(const BatchSteps&, BatchMatrices&);
#endif

}  // namespace pendulums::monodromy
