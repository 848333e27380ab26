#include "presentation/scene_runner.h"

#include "presentation/presentation_key_table.h"
#include "sim/rk4.h"
#include "story/tower.h"

namespace pendulums {

namespace {

// The scenes' own step at normal speed. A longer Runge-Kutta step loses the fast vibration and
// soon overflows, so faster animation takes more steps of at most this length instead.
constexpr double longestStep = 0.01;
// The speed keys stay within 1/64 and 64 times the scene's own speed; presses beyond do nothing.
constexpr int slowestLevel = -6;
constexpr int fastestLevel = 6;

// The fewest sub-steps, a power of two so that dividing by it is exact, of at most longestStep.
int subStepsFor(double dt) {
  int n = 1;
  while (dt / n > longestStep && n < (1 << fastestLevel)) n *= 2;
  return n;
}

}  // namespace

void SceneRunner::runAnimation() {
  run_.speedLevel = 0;
  int subSteps = subStepsFor(run_.dt);
  run_.stepLength = run_.dt / subSteps;
  enterPhase(run_, Phase::animation, static_cast<int>(run_.sceneNumber));
  for (;;) {
    const int steps = run_.stepsPerFrame * subSteps;
    for (int i = 0; i < steps; ++i) {
      rk4Step(run_.state, run_.work, run_.params, run_.stepLength);
      run_.drawTime += run_.stepLength;
      if (run_.observer != nullptr) run_.observer->afterStep(run_);
    }
    // The frame shows the last step's fourth-stage input, with the pivot at the step's end.
    drawFrame(screen_, run_.work.stageState, run_.drawTime, run_.params, run_.bobColour);
    const PresentationAction action = animationActionForKey(screen_.pollKey());
    if (action == PresentationAction::faster) {
      if (run_.speedLevel == fastestLevel) continue;
      ++run_.speedLevel;
      run_.dt = run_.dt * 2;
    } else if (action == PresentationAction::slower) {
      if (run_.speedLevel == slowestLevel) continue;
      --run_.speedLevel;
      run_.dt = run_.dt / 2;
    } else if (action != PresentationAction::none) {
      return;
    } else {
      continue;
    }
    subSteps = subStepsFor(run_.dt);
    run_.stepLength = run_.dt / subSteps;
  }
}

}  // namespace pendulums
