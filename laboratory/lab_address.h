#pragma once

#include <cstddef>

#include "laboratory/lab_portrait_scale.h"
#include "laboratory/lab_units.h"
#include "sim/chain.h"

namespace pendulums {

// The settings a laboratory run starts from, as the page's address carries them and
// parseLabAddress reads them back: "links=3&a=0.04&w=70&c=0.2", then "&tilt=T1,...,TN" when the
// start's angles are not the default tilt, "&spin=W1,...,WN" when its rods are not at rest, and
// "&length=CM" when the rod length shown is not the default, "&scale=A,W" when the portrait's
// scale is fixed.
// `start` is the chain's state at time 0, the run's first. Each number has the fewest digits
// that read back as the same double. Returns the length written, the text ended by a null, or 0
// when `size` is too small for it. Allocates nothing.
std::size_t writeLabAddress(const ChainParams& params, const ChainState& start, char* out,
                            std::size_t size, double rodCentimetres = LabUnits{}.rodCentimetres,
                            const LabPortraitScale& portrait = {});

}  // namespace pendulums
