#pragma once

#include <string>

namespace pendulums {

// One line on standard error, named for the tool; gives the exit status of a failed write, 1. A
// failure that follows a stop signal is the signal's doing, and is reported as reportStopped.
int reportFailure(const char* tool, const std::string& message);

// Says on standard error that the run was stopped and left no unfinished file, and gives the exit
// status: 128 + the signal's number, as a shell reports a killed command.
int reportStopped(const char* tool);

}  // namespace pendulums
