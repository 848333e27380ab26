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
  resets_ = lab.resets;
  take(lab, lab.state);
}

void LabFollower::afterRefresh(const LabState& lab) {
  ChainState from = start;
  if (lab.state.t() == 0) {
    from = lab.state;
  } else if (lab.resets != resets_) {
    from = ChainState{};
    for (int i = 0; i < chainLinks(lab.params); ++i) {
      from.theta(i) = lab.tilt[static_cast<std::size_t>(i)];
    }
  }
  resets_ = lab.resets;
  if (chainLinks(lab.params) != chainLinks(params) || lab.params.a != params.a ||
      lab.params.w != params.w || lab.params.c != params.c || from.v != start.v ||
      lab.units.rodCentimetres != rodCentimetres || lab.portraitScale.fixed != portraitScale.fixed ||
      (lab.portraitScale.fixed &&
       (lab.portraitScale.angle != portraitScale.angle ||
        lab.portraitScale.angularVelocity != portraitScale.angularVelocity))) {
    take(lab, from);
  }
}

void LabFollower::take(const LabState& lab, const ChainState& from) {
  params = lab.params;
  start = from;
  rodCentimetres = lab.units.rodCentimetres;
  portraitScale = lab.portraitScale;
  ++version;
}

}  // namespace pendulums
