#pragma once

#include <array>
#include <cstdint>

#include "hosts/shared/map_cell_pool.h"
#include "laboratory/laboratory.h"

namespace pendulums {

// Between the laboratory and a pool: once attached, the laboratory's refreshes leave its map to
// the pool, and after each refresh's keys (and once before the first refresh) the results found
// so far are shown and the pool is given the cells still to find. Whatever the laboratory tells
// an observer goes on to `next` as before.
class LabMapFeeder : public LabObserver {
 public:
  LabMapFeeder(MapCellPool& pool, LabObserver* next) : pool_(pool), next_(next) {}

  void labAttached(Laboratory& laboratory) override;
  void labCompare(const LabCompare& compare) override;
  void labBegins(const LabState& lab) override;
  void afterStep(const LabState& lab) override;
  void afterRefresh(const LabState& lab) override;

  // The results in, and new jobs out; what the observer calls do. Allocates nothing.
  void exchange();

 private:
  MapCellPool& pool_;
  LabObserver* next_;
  Laboratory* laboratory_ = nullptr;
  std::uint32_t generation_ = 0;
  std::array<LabMapJob, MapCellPool::capacity> jobs_{};
  std::array<LabMapResult, MapCellPool::capacity> results_{};
};

}  // namespace pendulums
