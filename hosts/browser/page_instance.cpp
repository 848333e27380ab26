#include "hosts/browser/page_instance.h"

#include "hosts/browser/page_imports.h"

namespace pendulums {

PageInstance page;

void PhaseReporter::phaseBegins(const RunState& run) {
  live = &run;
  pendulumsPhase(static_cast<int>(run.phase), run.phaseIndex);
}

void LabFollower::labBegins(const LabState& lab) {
  live = &lab;
  take(lab);
}

void LabFollower::afterRefresh(const LabState& lab) {
  if (chainLinks(lab.params) != chainLinks(params) || lab.params.a != params.a ||
      lab.params.w != params.w || lab.params.c != params.c || lab.tilt != tilt) {
    take(lab);
  }
}

void LabFollower::take(const LabState& lab) {
  params = lab.params;
  tilt = lab.tilt;
  ++version;
}

}  // namespace pendulums
