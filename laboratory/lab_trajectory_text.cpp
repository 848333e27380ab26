/*
 * Writes a chain's trajectory columns as text, the names and the values in the same order: all
 * angles, then all rates. Each column brings its own leading comma, so the text continues a row
 * already begun. The buffer must hold the whole result.
 */
#include "laboratory/lab_trajectory_text.h"

#include <cstdio>

namespace pendulums {

int writeLabTrajectoryNames(char* out, std::size_t size, int links, const char* prefix) {
  int n = 0;
  for (int i = 1; i <= links; ++i)
    n += std::snprintf(out + n, size - static_cast<std::size_t>(n), ",%stheta%d", prefix, i);
  for (int i = 1; i <= links; ++i)
    n += std::snprintf(out + n, size - static_cast<std::size_t>(n), ",%somega%d", prefix, i);
  return n;
}

int writeLabTrajectoryValues(char* out, std::size_t size, const double* theta, const double* omega,
                             int has, int links) {
  int n = 0;
  for (int i = 0; i < links; ++i) {
    // Rods from `has` on are written as 0, which keeps the column count at twice links.
    n += std::snprintf(out + n, size - static_cast<std::size_t>(n), ",%.17g",
                       i < has ? theta[i] : 0.0);
  }
  for (int i = 0; i < links; ++i) {
    n += std::snprintf(out + n, size - static_cast<std::size_t>(n), ",%.17g",
                       i < has ? omega[i] : 0.0);
  }
  return n;
}

}  // namespace pendulums
