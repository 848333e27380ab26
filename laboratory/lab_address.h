#pragma once

#include <cstddef>

#include "sim/chain.h"

namespace pendulums {

// The settings a laboratory run starts from, as the page's address carries them and
// parseLabAddress reads them back: "links=3&a=0.04&w=70&c=0.2", then "&tilt=T1,...,TN" when the
// start's angles are not the default tilt, and "&spin=W1,...,WN" when its rods are not at rest.
// `start` is the chain's state at time 0, the run's first. Each number has the fewest digits
// that read back as the same double. Returns the length written, the text ended by a null, or 0
// when `size` is too small for it. Allocates nothing.
// What the address carries beside the first tower: the scene whose line the tower panel shows
// ("&scene=K", so that a copy shows it too; the other values already give the scene's start),
// and the compare view when on ("&compare=1", then "&a2=A" unless 0 and "&w2=W" unless the
// first tower's w).
struct LabAddressExtras {
  int scene = -1;
  bool compare = false;
  double a2 = 0, w2 = 0;

  bool operator==(const LabAddressExtras&) const = default;
};

std::size_t writeLabAddress(const ChainParams& params, const ChainState& start, char* out,
                            std::size_t size, const LabAddressExtras& extras = {});

}  // namespace pendulums
