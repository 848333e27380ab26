/*
 * Prints a tool's closing message and returns its exit status; a raised stop signal takes
 * precedence over the failure message.
 */
#include "tools/common/report.h"

#include <cstdio>

#include "services/stop_signals.h"
#include "words/catalogue.h"

namespace pendulums {

int reportFailure(const char* tool, const std::string& message) {
  if (stopSignal() != 0) return reportStopped(tool);
  std::fprintf(stderr, "%s: %s\n", tool, message.c_str());
  return 1;
}

int reportStopped(const char* tool) {
  std::fprintf(stderr, "%s: %s\n", tool, words().programs.stopped);
  // An interrupt, signal 2, gives 130.
  return 128 + stopSignal().load();
}

}  // namespace pendulums
