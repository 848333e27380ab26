#pragma once

#include <array>
#include <cstddef>

#include "sim/chain.h"

namespace pendulums {

// The settings a laboratory stands at, as the page's address carries them and parseLabAddress
// reads them back: "links=3&a=0.04&w=70&c=0.2", then "&tilt=T1,...,TN" when the tilt a reset
// returns to is not the default one. Each number has the fewest digits that read back as the
// same double. Returns the length written, the text ended by a null, or 0 when `size` is too
// small for it. Allocates nothing.
std::size_t writeLabAddress(const ChainParams& params, const std::array<double, maxLinks>& tilt,
                            char* out, std::size_t size);

}  // namespace pendulums
