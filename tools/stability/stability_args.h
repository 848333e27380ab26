#pragma once

#include <string>

#include "tools/export/picture.h"
#include "tools/stability/stability_map.h"

namespace pendulums {

// What one run of pendulums-stability is asked for. Parsing never exits or prints: a bad
// argument leaves a one-line reason in error, naming the argument.
struct StabilityArgs {
  MapGrid grid;
  int links = sceneLinks;
  double c = 0.2;
  std::string png, csv;
  PictureLayout layout{true, 1};  // the chart is always stretched to 4:3
  bool help = false;
  bool version = false;
  std::string error;

  bool ok() const { return error.empty(); }
};

StabilityArgs parseStabilityArgs(int argc, const char* const* argv);

const char* stabilityUsage();

}  // namespace pendulums
