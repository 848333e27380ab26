#include "tools/common/report.h"

#include <cstdio>

#include "services/stop_signals.h"

namespace pendulums {

int reportFailure(const char* tool, const std::string& message) {
  if (stopSignal() != 0) return reportStopped(tool);
  std::fprintf(stderr, "%s: %s\n", tool, message.c_str());
  return 1;
}

int reportStopped(const char* tool) {
  std::fprintf(stderr, "%s: stopped by a signal; unfinished files removed\n", tool);
  return 128 + stopSignal().load();
}

}  // namespace pendulums
