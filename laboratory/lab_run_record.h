#pragma once

#include <array>
#include <string>
#include <vector>

#include "laboratory/lab_map.h"
#include "laboratory/lab_state.h"

namespace pendulums {

// The run so far of the first tower, one row a refresh after its steps, for a save: a ring made at
// start-up, so that keeping it allocates nothing; the oldest rows give way.
class LabRunRecord {
 public:
  // Model time a save keeps at most.
  static constexpr double keptTime = 600;
  // Ten minutes of model time at pace 1.
  static constexpr int capacity = 20000;

  struct Row {
    long long step = 0;
    double t = 0;
    std::array<double, maxLinks> theta{}, omega{};
  };

  // rows: how many the ring keeps, capacity when 0 (a test's small ring wraps soon).
  explicit LabRunRecord(int rows = 0);

  // Empties the ring, for a reset, a scene or a new number of links.
  void clear() { start_ = size_ = 0; }
  // Once a refresh that took steps: the state after its last step.
  void sample(const LabState& lab);

  int size() const { return size_; }
  // i = 0 the oldest
  const Row& row(int i) const;
  // The settings the rows were taken under, as the last sample saw them.
  int links() const { return links_; }
  const ChainParams& params() const { return params_; }

 private:
  std::vector<Row> ring_;
  int rows_;
  int start_ = 0, size_ = 0;
  int links_ = 1;
  ChainParams params_;
};

// The run as CSV: a comment line naming the links, a, w, c and the model time the rows span, then
// the renderer's trajectory header for those links and one row a refresh, each as the renderer's
// --trajectory writes that step; the rows older than the last's t less keptTime are left out.
void writeLabRunCsv(const LabRunRecord& record, std::string& out);

// The map's found cells as the stability tool's CSV writes its points: a,w,maxModulus,stable, a
// from the bottom row up, w from the left within a row.
void writeLabMapCsv(const LabMap& map, std::string& out);

}  // namespace pendulums
