#pragma once

#include "presentation/run_state.h"
#include "screen/screen.h"

namespace pendulums {

// Advances and draws one scene, frame after frame, until a key other than a speed key is read.
class SceneRunner {
 public:
  SceneRunner(RunState& run, Screen& screen) : run_(run), screen_(screen) {}
  void runAnimation();

 private:
  RunState& run_;
  Screen& screen_;
};

}  // namespace pendulums
