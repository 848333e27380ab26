#pragma once

#include <string>

#include "laboratory/lab_settings.h"

namespace pendulums {

// What the program was asked to do, read before any window opens.
struct CommandLine {
  enum class Action { run, help, version, usageError };
  Action action = Action::run;
  int firstScene = -1;      // 0 to 9: start at that scene's panel; -1: at the title
  bool window = false;      // a window rather than full screen
  bool lab = false;         // the laboratory rather than the presentation
  LabSettings labSettings;  // --links, --a, --w, --c, --tilt and --scene, for the laboratory
  std::string error;        // one line, for usageError
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// The text of --help, the laboratory's keys included, ending in a newline.
const std::string& usageText();

}  // namespace pendulums
