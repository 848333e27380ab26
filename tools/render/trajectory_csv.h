#pragma once

#include <string>

#include "laboratory/lab_state.h"
#include "presentation/run_state.h"
#include "services/output_file.h"

namespace pendulums {

// The scene's trajectory as CSV: a header, then one row per Runge-Kutta step with every number
// printed so that it reads back exactly.
class TrajectoryCsv {
 public:
  // "-" is standard output. links > 0 is the laboratory's header,
  // step,t,theta1..thetaN,omega1..omegaN, for that many links; with `second` the compare view's
  // second tower follows as second_t,second_theta1..N,second_omega1..N.
  bool open(const std::string& path, std::string& error, int links = 0, bool second = false);
  void writeRow(const RunState& run, long long step);
  // The laboratory's row: the links of the header, whatever the chain has now; a link it has
  // not got reads 0. The second tower's columns, when the header has them, from `second`.
  void writeLabRow(const LabState& lab, long long step, const LabState* second = nullptr);
  bool commit(std::string& error);

  bool isOpen() const { return file_.isOpen(); }
  // A row could not be written; the run stops there.
  bool failed() const { return file_.failed(); }

 private:
  OutputFile file_;
  int labLinks_ = 0;
  bool second_ = false;
};

}  // namespace pendulums
