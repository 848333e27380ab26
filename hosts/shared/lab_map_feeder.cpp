/*
 * Stands in the laboratory's chain of observers and moves map work between it and a pool.
 * Attaching stores the laboratory and its map's generation; labBegins and afterRefresh then run
 * the exchange before they pass the call on, so the next observer is told after the results are
 * in.
 */
#include "hosts/shared/lab_map_feeder.h"

namespace pendulums {

void LabMapFeeder::labAttached(Laboratory& laboratory) {
  laboratory_ = &laboratory;
  laboratory.takeMapCellsFromOutside(true);
  generation_ = laboratory.map().generation();
  if (next_ != nullptr) next_->labAttached(laboratory);
}

void LabMapFeeder::labCompare(const LabCompare& compare) {
  if (next_ != nullptr) next_->labCompare(compare);
}

void LabMapFeeder::labBegins(const LabState& lab) {
  exchange();
  if (next_ != nullptr) next_->labBegins(lab);
}

void LabMapFeeder::afterStep(const LabState& lab) {
  if (next_ != nullptr) next_->afterStep(lab);
}

void LabMapFeeder::afterRefresh(const LabState& lab) {
  exchange();
  if (next_ != nullptr) next_->afterRefresh(lab);
}

void LabMapFeeder::exchange() {
  if (laboratory_ == nullptr) return;
  // Results first: whatever is stale among them the map ignores by its generation.
  for (int n; (n = pool_.take(results_.data(), MapCellPool::capacity)) > 0;) {
    for (int i = 0; i < n; ++i) laboratory_->acceptMapResult(results_[static_cast<std::size_t>(i)]);
  }
  const std::uint32_t generation = laboratory_->map().generation();
  if (generation != generation_) {
    // Jobs queued for the old generation are stale, so they go before the room for new ones is
    // read.
    pool_.dropQueued();
    generation_ = generation;
  }
  const int room = pool_.room();
  int count = 0;
  while (count < room && laboratory_->nextMapJob(jobs_[static_cast<std::size_t>(count)])) ++count;
  if (count > 0) pool_.give(jobs_.data(), count);
}

}  // namespace pendulums
