/*
 * Writes a trajectory as CSV text through one OutputFile, with a fixed three-link layout for a
 * presentation scene and a variable one for the laboratory. open chooses the destination and
 * writes the header; for the laboratory it also keeps the link count and whether a second tower
 * follows, and writeLabRow lays out its rows by those two, so that rows and header agree. Rows
 * that come before open are dropped silently.
 */
#include "tools/render/trajectory_csv.h"

#include <cstdio>

#include "laboratory/lab_trajectory_text.h"

namespace pendulums {

bool TrajectoryCsv::open(const std::string& path, std::string& error, int links, bool second) {
  if (path == "-") {
    file_.openStandardOutput();
  } else if (!file_.open(path, error)) {
    return false;
  }
  if (links > 0) {
    labLinks_ = links < maxLinks ? links : maxLinks;
    second_ = second;
    char header[400];
    int n = std::snprintf(header, sizeof header, "step,t");
    n += writeLabTrajectoryNames(header + n, sizeof header - n, labLinks_, "");
    if (second_) {
      n += std::snprintf(header + n, sizeof header - n, ",second_t");
      n += writeLabTrajectoryNames(header + n, sizeof header - n, labLinks_, "second_");
    }
    n += std::snprintf(header + n, sizeof header - n, "\n");
    file_.write(header, static_cast<std::size_t>(n));
    return true;
  }
  static const char headerLine[] = "step,t,theta1,theta2,theta3,omega1,omega2,omega3,drawTime\n";
  // sizeof counts the literal's closing null character, which must not reach the file.
  file_.write(headerLine, sizeof headerLine - 1);
  return true;
}

void TrajectoryCsv::writeLabRow(const LabState& lab, long long step, const LabState* second) {
  if (!file_.isOpen()) return;
  char line[1024];
  int n = std::snprintf(line, sizeof line, "%lld,%.17g", step, lab.state.t());
  // The angles start at v[0] and the angular velocities at v[maxLinks], however many links the
  // chain has. A header for 3 links keeps theta3 and omega3 even when the chain has 2.
  n += writeLabTrajectoryValues(line + n, sizeof line - n, &lab.state.v[0], &lab.state.v[maxLinks],
                                chainLinks(lab.params), labLinks_);
  if (second_) {
    // Without its tower (never, as the renderer runs) the columns read 0.
    const LabState none;
    const LabState& other = second != nullptr ? *second : none;
    n += std::snprintf(line + n, sizeof line - n, ",%.17g", other.state.t());
    n += writeLabTrajectoryValues(line + n, sizeof line - n, &other.state.v[0],
                                  &other.state.v[maxLinks], chainLinks(other.params), labLinks_);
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
  // snprintf returns the full length wanted, or a negative number on error, so a row that would be
  // cut short is left out whole.
  if (n > 0 && static_cast<std::size_t>(n) < sizeof line) {
    file_.write(line, static_cast<std::size_t>(n));
  }
}

bool TrajectoryCsv::commit(std::string& error) {
  return file_.commit(error);
}

}  // namespace pendulums
