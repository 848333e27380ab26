#pragma once

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "laboratory/lab_map.h"

namespace pendulums {

// Threads of their own that find the laboratory's map cells while the refresh goes on. Jobs go in
// and results come out through two fixed rings under one lock, which either side holds only to
// copy a few entries, so the refresh never waits on a cell being found.
class MapCellPool {
 public:
  // Every cell of one map at once.
  static constexpr int capacity = LabMap::columns * LabMap::rows;

  // Starts `threads` threads, at least one.
  explicit MapCellPool(int threads);
  // stop()
  ~MapCellPool();
  MapCellPool(const MapCellPool&) = delete;
  MapCellPool& operator=(const MapCellPool&) = delete;

  int threads() const { return static_cast<int>(threads_.size()); }
  // The jobs give takes now: jobs queued, jobs under way and results not yet taken never pass
  // capacity together, so that a finished cell always has room for its result.
  int room();
  // Queues up to room() of the jobs, first first; returns how many it queued.
  int give(const LabMapJob* jobs, int count);
  // Forgets every job still queued: they belong to a map that has since restarted.
  void dropQueued();
  // Moves up to `most` results out, oldest first; returns how many.
  int take(LabMapResult* into, int most);
  // Lets each thread finish the cell it holds and joins them all; nothing is found after.
  void stop();

 private:
  void work();

  std::mutex lock_;
  std::condition_variable wake_;
  std::array<LabMapJob, capacity> jobs_{};
  int jobHead_ = 0, jobCount_ = 0;
  std::array<LabMapResult, capacity> results_{};
  int resultHead_ = 0, resultCount_ = 0;
  int outstanding_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace pendulums
