// The steps for any processor of the build's target, and for the page.
#include "sim/chain_monodromy_lanes.h"

namespace pendulums::monodromy {

bool takeStepsPlain(const Steps& s, Block& p, Block& q, int& step, int last, int& scaleExponent) {
  return takeStepsFor(s, p, q, step, last, scaleExponent);
}

}  // namespace pendulums::monodromy
