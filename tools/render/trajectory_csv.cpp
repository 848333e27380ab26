#include "tools/render/trajectory_csv.h"

#include <cstdio>

namespace pendulums {

bool TrajectoryCsv::open(const std::string& path, std::string& error) {
  if (path == "-") {
    file_.openStandardOutput();
  } else if (!file_.open(path, error)) {
    return false;
  }
  static const char kHeader[] = "step,t,theta1,theta2,theta3,omega1,omega2,omega3,drawTime\n";
  file_.write(kHeader, sizeof kHeader - 1);
  return true;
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
