#pragma once

namespace pendulums {

// The rod length the laboratory's physical values are shown for, in centimetres. The motion is
// in rod lengths and the same at every length; only the readout and the map's labels follow it.
inline constexpr double rodCentimetresLeast = 1, rodCentimetresMost = 500;

// The lengths the l and L keys step through, shortest first.
inline constexpr double rodLengthSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500};

// The next step longer (or shorter) than `centimetres`: a length between two steps goes to the
// one in that direction, and the ends stay where they are.
double nextRodLength(double centimetres, bool longer);

}  // namespace pendulums
