/*
 * Finds map cells on background threads. give copies jobs into one ring, work computes the oldest
 * with the lock released and puts its result in a second ring, and take empties that. outstanding_
 * counts a job from give to take, which bounds both rings. Results come in the order cells finish,
 * not the order of the jobs.
 */
#include "hosts/shared/map_cell_pool.h"

#include <algorithm>

namespace pendulums {

MapCellPool::MapCellPool(int threads) {
  const int n = std::max(1, threads);
  threads_.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) threads_.emplace_back([this] { work(); });
}

MapCellPool::~MapCellPool() {
  stop();
}

int MapCellPool::room() {
  const std::lock_guard<std::mutex> hold(lock_);
  return capacity - outstanding_;
}

int MapCellPool::give(const LabMapJob* jobs, int count) {
  int given = 0;
  {
    const std::lock_guard<std::mutex> hold(lock_);
    if (stopping_) return 0;
    given = std::min(count, capacity - outstanding_);
    for (int i = 0; i < given; ++i) {
      jobs_[static_cast<std::size_t>((jobHead_ + jobCount_) % capacity)] = jobs[i];
      ++jobCount_;
    }
    outstanding_ += given;
  }
  if (given == 1) wake_.notify_one();
  if (given > 1) wake_.notify_all();
  return given;
}

void MapCellPool::dropQueued() {
  const std::lock_guard<std::mutex> hold(lock_);
  // Cells under way stay counted, because their results still arrive and need room.
  outstanding_ -= jobCount_;
  jobCount_ = 0;
}

int MapCellPool::take(LabMapResult* into, int most) {
  const std::lock_guard<std::mutex> hold(lock_);
  const int taken = std::min(most, resultCount_);
  for (int i = 0; i < taken; ++i) {
    into[i] = results_[static_cast<std::size_t>(resultHead_)];
    resultHead_ = (resultHead_ + 1) % capacity;
  }
  resultCount_ -= taken;
  outstanding_ -= taken;
  return taken;
}

void MapCellPool::stop() {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    // Set under the lock, or a thread between its test and its sleep would miss the wake-up.
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) {
    if (t.joinable()) t.join();
  }
}

void MapCellPool::work() {
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    wake_.wait(hold, [this] { return stopping_ || jobCount_ > 0; });
    if (stopping_) return;
    const LabMapJob job = jobs_[static_cast<std::size_t>(jobHead_)];
    jobHead_ = (jobHead_ + 1) % capacity;
    --jobCount_;
    hold.unlock();
    const LabMapResult result = computeLabMapCell(job);
    hold.lock();
    // Needs no test for a full ring: this job still counts in outstanding_, which give keeps
    // within capacity.
    results_[static_cast<std::size_t>((resultHead_ + resultCount_) % capacity)] = result;
    ++resultCount_;
  }
}

}  // namespace pendulums
