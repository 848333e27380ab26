#pragma once

#include "sim/chain.h"
#include "sim/chain_floquet.h"

namespace pendulums::test {

// The Floquet multipliers as the scalar kernel found them before its steps went into vector
// lanes: one element at a time, the library's cosine. The lanes' results are held to these.
ChainFloquetResult referenceChainFloquet(const ChainParams& p);

}  // namespace pendulums::test
