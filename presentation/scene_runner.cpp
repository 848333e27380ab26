#include "presentation/scene_runner.h"

#include "presentation/frame.h"
#include "sim/rk4.h"

namespace pendulums {

void SceneRunner::runAnimation() {
  enterPhase(run_, Phase::animation, static_cast<int>(run_.sceneNumber));
  for (;;) {
    const int steps = run_.stepsPerFrame;
    for (int i = 0; i < steps; ++i) {
      rk4Step(run_.state, run_.work, run_.params, run_.dt);
      run_.drawTime += run_.dt;
      if (run_.observer != nullptr) run_.observer->afterStep(run_);
    }
    // The frame shows the last step's fourth-stage input, with the pivot at the step's end.
    drawFrame(screen_, run_.work.stageState, run_.drawTime, run_.params, run_.bobColour);
    const KeyPress key = screen_.pollKey();
    if (key.is('h')) {
      run_.dt = run_.dt * 2;
    } else if (key.is('k')) {
      run_.dt = run_.dt / 2;
    } else if (!key.empty()) {
      return;
    }
  }
}

}  // namespace pendulums
