#include "hosts/browser/page_instance.h"

#include "hosts/browser/page_imports.h"
#include "laboratory/lab_compare.h"

namespace pendulums {

PageInstance page;

void PhaseReporter::phaseBegins(const RunState& run) {
  live = &run;
  pendulumsPhase(static_cast<int>(run.phase), run.phaseIndex);
}

void LabFollower::labCompare(const LabCompare& compare) {
  liveCompare = &compare;
}

LabAddressExtras LabFollower::extrasOf(const LabState& lab) const {
  LabAddressExtras now;
  now.scene = lab.sceneShown;
  now.rodCentimetres = lab.units.rodCentimetres;
  now.stopAt = lab.stopAt;
  // An automatic scale is not part of the run, whatever it shows now.
  if (lab.portraitScale.fixed) now.portrait = lab.portraitScale;
  if (liveCompare != nullptr && liveCompare->on) {
    now.compare = true;
    now.a2 = liveCompare->second.params.a;
    now.w2 = liveCompare->second.params.w;
  }
  return now;
}

void LabFollower::labBegins(const LabState& lab) {
  live = &lab;
  resets_ = lab.resets;
  take(lab, lab.state, extrasOf(lab));
}

void LabFollower::type(LabTypedValue which, double value) {
  const auto i = static_cast<std::size_t>(which);
  typed_[i] = value;
  typedPending_[i] = true;
}

// The laboratory's record key and the page's recorder, kept as one: the key (or the page's Record,
// which presses it) starts and stops the page's recording, whose length the key band shows as the
// window's does.
void LabFollower::followRecording() {
  PageRecorder& recorder = page.host.recorder();
  if (laboratory->recording() && !recorder.recording() && !recorder.ready()) {
    recorder.start(page.host.palette());
  } else if (!laboratory->recording() && recorder.recording()) {
    recorder.stopHere();
  }
  if (recorder.recording()) {
    laboratory->showRecording(recorder.seconds());
  } else if (laboratory->recording()) {
    laboratory->endRecording();  // it stopped at its bound, or waits for the page
  }
}

void LabFollower::afterRefresh(const LabState& lab) {
  if (laboratory != nullptr) followRecording();
  for (std::size_t i = 0; i < typed_.size(); ++i) {
    if (!typedPending_[i]) continue;
    typedPending_[i] = false;
    if (laboratory != nullptr) laboratory->setValue(static_cast<LabTypedValue>(i), typed_[i]);
  }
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
  const LabAddressExtras now = extrasOf(lab);
  if (chainLinks(lab.params) != chainLinks(params) || lab.params.a != params.a ||
      lab.params.w != params.w || lab.params.c != params.c || from.v != start.v ||
      !(now == extras)) {
    take(lab, from, now);
  }
}

void LabFollower::take(const LabState& lab, const ChainState& from, const LabAddressExtras& now) {
  params = lab.params;
  start = from;
  extras = now;
  ++version;
}

}  // namespace pendulums
