#pragma once

#include <cstddef>

#include "laboratory/lab_state.h"

namespace pendulums {

// The laboratory's trajectory columns as the renderer and a save write them, so that both read
// alike: ",PREFIXtheta1..N,PREFIXomega1..N" for the header, and each value as %.17g, which reads
// back exactly. Each returns the characters written.
int writeLabTrajectoryNames(char* out, std::size_t size, int links, const char* prefix);
int writeLabTrajectoryValues(char* out, std::size_t size, const double* theta, const double* omega,
                             int has, int links);

}  // namespace pendulums
