// The same steps with eight lanes a register and thirty-two registers, where the processor has
// AVX-512 (this file alone is compiled for it; the caller asks the processor first). The
// compiler fuses no multiply and add (-ffp-contract=off): the results are the plain build's, bit
// for bit.
#define PENDULUMS_COLUMN_LANES 8
#include "sim/chain_monodromy_lanes.h"
#include "sim/chain_monodromy_points.h"

namespace pendulums::monodromy {

bool takeStepsAvx512(const Steps& s, Block& p, Block& q, int& step, int last, int& scaleExponent) {
  return takeStepsFor(s, p, q, step, last, scaleExponent);
}

void takeBatchStepsAvx512(const BatchSteps& s, BatchMatrices& out) {
  takeBatchFor(s, out);
}

}  // namespace pendulums::monodromy
