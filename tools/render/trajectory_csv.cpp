#include "tools/render/trajectory_csv.h"

#include <cstdio>

namespace pendulums {

bool TrajectoryCsv::open(const std::string& path, std::string& error, int links) {
  if (path == "-") {
    file_.openStandardOutput();
  } else if (!file_.open(path, error)) {
    return false;
  }
  if (links > 0) {
    labLinks_ = links < maxLinks ? links : maxLinks;
    char header[160];
    int n = std::snprintf(header, sizeof header, "step,t");
    for (int i = 1; i <= labLinks_; ++i)
      n += std::snprintf(header + n, sizeof header - n, ",theta%d", i);
    for (int i = 1; i <= labLinks_; ++i)
      n += std::snprintf(header + n, sizeof header - n, ",omega%d", i);
    n += std::snprintf(header + n, sizeof header - n, "\n");
    file_.write(header, static_cast<std::size_t>(n));
    return true;
  }
  static const char headerLine[] = "step,t,theta1,theta2,theta3,omega1,omega2,omega3,drawTime\n";
  file_.write(headerLine, sizeof headerLine - 1);
  return true;
}

void TrajectoryCsv::writeLabRow(const LabState& lab, long long step) {
  if (!file_.isOpen()) return;
  const ChainState& s = lab.state;
  const int links = chainLinks(lab.params);
  char line[1024];
  int n = std::snprintf(line, sizeof line, "%lld,%.17g", step, s.t());
  for (int i = 0; i < labLinks_; ++i) {
    n += std::snprintf(line + n, sizeof line - n, ",%.17g", i < links ? s.theta(i) : 0.0);
  }
  for (int i = 0; i < labLinks_; ++i) {
    n += std::snprintf(line + n, sizeof line - n, ",%.17g", i < links ? s.omega(i) : 0.0);
  }
  n += std::snprintf(line + n, sizeof line - n, "\n");
  file_.write(line, static_cast<std::size_t>(n));
}

void TrajectoryCsv::writeRow(const RunState& run, long long step) {
  if (!file_.isOpen()) return;
  const PendulumState& s = run.state;
  char line[512];
  const int n =
      std::snprintf(line, sizeof line, "%lld,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g,%.17g\n",
                    step, s[PendulumState::time], s[PendulumState::theta1],
                    s[PendulumState::theta2], s[PendulumState::theta3], s[PendulumState::omega1],
                    s[PendulumState::omega2], s[PendulumState::omega3], run.drawTime);
  if (n > 0 && static_cast<std::size_t>(n) < sizeof line) {
    file_.write(line, static_cast<std::size_t>(n));
  }
}

bool TrajectoryCsv::commit(std::string& error) {
  return file_.commit(error);
}

}  // namespace pendulums
