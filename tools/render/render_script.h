#pragma once

#include "presentation/run_state.h"
#include "tools/render/render_args.h"

namespace pendulums {

// What the renderer's host answers at each poll and which polls it keeps, worked out from the
// request and the phases of the run alone; it touches no raster and no file.
class RenderScript {
 public:
  // What to do with the raster of one refresh.
  struct Refresh {
    bool record = false;   // a frame of the recording, numbered frame
    long long frame = 0;   // counted from 1 in the scene, or over the whole presentation
    bool capture = false;  // the picture requested; the run is complete
  };

  // What to do as a phase begins.
  struct PhaseStart {
    // The start-up screen is the picture: taken as the title phase begins, before the title
    // is printed.
    bool capture = false;
    bool firstRow = false;  // the trajectory's row 0, the state before the first step
  };

  explicit RenderScript(const RenderArgs& args) : args_(args) {}

  // Refreshes the progress bar counts up to.
  long long expectedFrames() const;

  Refresh refresh();
  // The key that answers this poll, or 0 for none.
  char keyForPoll() const;
  PhaseStart phaseBegins(Phase phase, int index);
  // Whether this step belongs in the trajectory, and as which row.
  bool rowAfterStep(long long& step);

  // Nothing more is wanted from the run: the host may end it.
  bool done() const { return done_; }
  // What was asked for has been seen whole.
  bool complete() const { return complete_; }

 private:
  Phase targetPhase() const;
  bool inTargetScene() const;
  char keyAfter(long long frame) const;
  bool endsScene(long long frame) const;
  void capture();

  const RenderArgs& args_;
  Phase phase_ = Phase::starting;
  int index_ = 0;
  long long pollInPhase_ = 0;
  long long polls_ = 0;
  long long steps_ = 0;
  bool complete_ = false;
  bool done_ = false;
};

}  // namespace pendulums
