// The exports by which the page's workers find the laboratory's map: the running instance hands
// out the cells as jobs and takes their results back; a worker's own instance, which never runs,
// finds each cell it is handed.

#include <cstdint>

#include "hosts/browser/page_exports.h"
#include "hosts/browser/page_instance.h"
#include "laboratory/lab_map.h"

using pendulums::page;

namespace {

// The last job handed out: links, c, a, w, its order and its generation, for the page to read.
double jobFields[6] = {};
bool lastStable = false;

}  // namespace

// 1: the cells come from the page's workers from now on; 0: the refreshes find them again,
// from the first not yet shown.
PENDULUMS_EXPORT("pendulums_map_outside") void pendulumsMapOutside(int on) {
  page.labFollower.mapOutside = on != 0;
  if (page.labFollower.laboratory != nullptr) {
    page.labFollower.laboratory->takeMapCellsFromOutside(on != 0);
  }
}

// Writes the next cell to find into the job fields; 0 when there is none (or no laboratory runs).
PENDULUMS_EXPORT("pendulums_map_next_job") int pendulumsMapNextJob() {
  pendulums::Laboratory* lab = page.labFollower.laboratory;
  pendulums::LabMapJob job;
  if (lab == nullptr || !lab->nextMapJob(job)) return 0;
  jobFields[0] = job.links;
  jobFields[1] = job.c;
  jobFields[2] = job.a;
  jobFields[3] = job.w;
  jobFields[4] = job.order;
  jobFields[5] = job.generation;
  return 1;
}

PENDULUMS_EXPORT("pendulums_map_job") double* pendulumsMapJob() {
  return jobFields;
}

// A worker's answer to a job; the cells it let the map show.
PENDULUMS_EXPORT("pendulums_map_accept")
int pendulumsMapAccept(int order, std::uint32_t generation, double maxModulus, int stable) {
  pendulums::Laboratory* lab = page.labFollower.laboratory;
  if (lab == nullptr) return 0;
  pendulums::LabMapResult result;
  result.order = order;
  result.generation = generation;
  result.maxModulus = maxModulus;
  result.stable = stable != 0;
  return lab->acceptMapResult(result);
}

// In a worker: one cell's largest modulus; pendulums_map_cell_stable then says its verdict.
PENDULUMS_EXPORT("pendulums_map_cell")
double pendulumsMapCell(int links, double c, double a, double w) {
  pendulums::LabMapJob job;
  job.links = links < 1 ? 1 : links > 5 ? 5 : links;
  job.c = c;
  job.a = a;
  job.w = w;
  const pendulums::LabMapResult result = pendulums::computeLabMapCell(job);
  lastStable = result.stable;
  return result.maxModulus;
}

PENDULUMS_EXPORT("pendulums_map_cell_stable") int pendulumsMapCellStable() {
  return lastStable ? 1 : 0;
}
