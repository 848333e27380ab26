#pragma once

#include <string>

#include "hosts/shared/run_mode.h"
#include "screen/palette.h"

namespace pendulums {

// What the program was asked to do, read before any window opens.
struct CommandLine {
  enum class Action { run, help, version, usageError };
  Action action = Action::run;
  // --lab, --scene, and --links, --a, --w, --c, --tilt, --spin, --length for the laboratory
  RunMode mode;
  bool window = false;  // a window rather than full screen
  PaletteName palette = PaletteName::standard;
  std::string error;  // one line, for usageError
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// The text of --help, the laboratory's keys included, ending in a newline.
const std::string& usageText();

}  // namespace pendulums
