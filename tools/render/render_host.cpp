/*
 * Drives a run of the renderer from the callbacks of the program it hosts. The script decides
 * which refreshes are recorded, which keys are pressed and which steps get a row; the recorder and
 * the trajectory do the writing. openOutputs comes before the run and finish after it, and a
 * failed output or a stop signal in between makes pumpEvents ask the program to quit.
 */
#include "tools/render/render_host.h"

#include <cstdio>

#include "laboratory/lab_compare.h"
#include "services/stop_signals.h"
#include "tools/common/report.h"
#include "words/catalogue.h"

namespace pendulums {

namespace {

constexpr const char* tool = "pendulums-render";

int report(const std::string& error) {
  return reportFailure(tool, error);
}

}  // namespace

// progress_ is built from script_, so script_ must be declared before it in the class: members are
// initialised in declaration order.
RenderHost::RenderHost(const RenderArgs& args)
    : args_(args), script_(args), recorder_(args), progress_(tool, script_.expectedFrames()) {}

bool RenderHost::openOutputs(std::string& error) {
  if (!recorder_.open(error)) return false;
  const int labLinks =
      args_.mode == RenderArgs::Mode::lab ? resolveLabStart(args_.lab).params.links : 0;
  return args_.trajectory.empty() ||
         trajectory_.open(args_.trajectory, error, labLinks, args_.lab.compare);
}

int RenderHost::finish() {
  progress_.finish();
  // The first loss was announced when it happened, so one alone needs no summary.
  if (losses_ > 1) {
    std::fprintf(stderr, "%s: ", tool);
    std::fprintf(stderr, words().lab.lostAgainNoticeFormat, losses_, lastLostAt_);
    std::fprintf(stderr, "\n");
  }
  if (stopSignal() != 0) return reportStopped(tool);
  if (recorder_.failed()) return report(recorder_.error());
  std::string error;
  // A failed output makes pumpEvents quit early, so its own error is reported ahead of the
  // incomplete script that follows from it.
  if (trajectory_.failed() && !trajectory_.commit(error)) return report(error);
  if (!script_.complete()) return report("the run ended before the requested picture");
  if (!recorder_.finish(error)) return report(error);
  if (trajectory_.isOpen() && !trajectory_.commit(error)) return report(error);
  return 0;
}

void RenderHost::onRefresh(const Raster& raster) {
  const RenderScript::Refresh r = script_.refresh();
  if (recorder_.failed()) return;
  if (r.record) {
    recorder_.addFrame(raster, r.frame);
    progress_.update(r.frame);
  }
  if (r.capture) recorder_.capture(raster);
}

HostRequest RenderHost::pumpEvents(KeyQueue& keys) {
  if (script_.done() || recorder_.failed() || trajectory_.failed() || stopSignal() != 0) {
    return HostRequest::quit;
  }
  const char key = script_.keyForPoll();
  if (key != 0) keys.push(KeyPress::character(key));
  return HostRequest::none;
}

void RenderHost::phaseBegins(const RunState& run) {
  const RenderScript::PhaseStart start = script_.phaseBegins(run.phase, run.phaseIndex);
  if (start.capture && screen_ != nullptr) recorder_.capture(screen_->raster());
  if (start.firstRow) trajectory_.writeRow(run, 0);
}

void RenderHost::afterStep(const RunState& run) {
  long long step = 0;
  if (script_.rowAfterStep(step)) trajectory_.writeRow(run, step);
}

void RenderHost::labCompare(const LabCompare& compare) {
  // Keeps a pointer, so compare must outlive the run; labBegins has to come later for row 0 to
  // include the second state.
  compare_ = &compare;
}

void RenderHost::labBegins(const LabState& lab) {
  trajectory_.writeLabRow(lab, 0, compare_ != nullptr ? &compare_->second : nullptr);
}

void RenderHost::afterStep(const LabState& lab) {
  long long step = 0;
  if (script_.rowAfterStep(step)) {
    trajectory_.writeLabRow(lab, step, compare_ != nullptr ? &compare_->second : nullptr);
  }
  // The first loss is printed at once and later ones are just counted, with finish giving the
  // total, so repeated losses do not flood the output.
  if (lab.losses != losses_) {
    if (losses_ == 0) {
      progress_.makeRoom();
      std::fprintf(stderr, "%s: ", tool);
      std::fprintf(stderr, words().lab.lostNoticeFormat, lab.lostAt);
      std::fprintf(stderr, "\n");
    }
    losses_ = lab.losses;
    lastLostAt_ = lab.lostAt;
  }
}

}  // namespace pendulums
