#pragma once

#include <string>

#include "presentation/run_state.h"
#include "tools/files/output_file.h"

namespace pendulums {

// The scene's trajectory as CSV: a header, then one row per Runge-Kutta step with every number
// printed so that it reads back exactly.
class TrajectoryCsv {
 public:
  // "-" is standard output.
  bool open(const std::string& path, std::string& error);
  void writeRow(const RunState& run, long long step);
  bool commit(std::string& error);

  bool isOpen() const { return file_.isOpen(); }
  // A row could not be written; the run stops there.
  bool failed() const { return file_.failed(); }

 private:
  OutputFile file_;
};

}  // namespace pendulums
