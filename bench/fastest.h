#pragma once

#include <algorithm>
#include <vector>

// The statistic that the speed ratios are taken from: the fastest repetition, the one least
// disturbed by whatever else the machine was doing.
inline double fastestRepetition(const std::vector<double>& v) {
  return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}
