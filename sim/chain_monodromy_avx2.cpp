// The same steps with four lanes a register where the processor has AVX2 (this file alone is
// compiled for it; the caller asks the processor first). No fused multiply-adds: the results
// are the plain build's, bit for bit.
#include "sim/chain_monodromy_lanes.h"
#include "sim/chain_monodromy_points.h"

namespace pendulums::monodromy {

bool takeStepsAvx2(const Steps& s, Block& p, Block& q, int& step, int last, int& scaleExponent) {
  return takeStepsFor(s, p, q, step, last, scaleExponent);
}

void takeBatchStepsAvx2(const BatchSteps& s, BatchMatrices& out) {
  takeBatchFor(s, out);
}

}  // namespace pendulums::monodromy
