// The steps for any processor of the build's target, and for the page.
#include "sim/chain_monodromy_lanes.h"
#include "sim/chain_monodromy_points.h"

namespace pendulums::monodromy {

bool takeStepsPlain(const Steps& s, Block& p, Block& q, int& step, int last, int& scaleExponent) {
  return takeStepsFor(s, p, q, step, last, scaleExponent);
}

void takeBatchStepsPlain(const BatchSteps& s, BatchMatrices& out) {
  takeBatchFor(s, out);
}

}  // namespace pendulums::monodromy
