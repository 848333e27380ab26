#pragma once

#include <cstddef>

#include "laboratory/lab_portrait_scale.h"
#include "laboratory/lab_units.h"
#include "sim/chain.h"

namespace pendulums {

// The settings a laboratory run starts from, as the page's address carries them and
// parseLabAddress reads them back: "links=3&a=0.04&w=70&c=0.2", then "&tilt=T1,...,TN" when the
// start's angles are not the default tilt, "&spin=W1,...,WN" when its rods are not at rest, and
// then the extras below.
// `start` is the chain's state at time 0, the run's first. Each number has the fewest digits
// that read back as the same double. Returns the length written, the text ended by a null, or 0
// when `size` is too small for it. Allocates nothing.
// What the address carries beside the first tower's chain: the rod length the values are shown
// for ("&length=CM" when not the default), the portrait's scale when fixed ("&scale=A,W"), the
// scene whose line the tower panel shows ("&scene=K", so that a copy shows it too; the other
// values already give the scene's start), and the compare view when on ("&compare=1", then
// "&a2=A" unless 0 and "&w2=W" unless the first tower's w), then the stop time when set.
struct LabAddressExtras {
  int scene = -1;
  bool compare = false;
  double a2 = 0, w2 = 0;
  double rodCentimetres = LabUnits{}.rodCentimetres;
  LabPortraitScale portrait;
  double stopAt = -1;  // "&stop=T" when not negative

  bool operator==(const LabAddressExtras&) const = default;
};

std::size_t writeLabAddress(const ChainParams& params, const ChainState& start, char* out,
                            std::size_t size, const LabAddressExtras& extras = {});

}  // namespace pendulums
