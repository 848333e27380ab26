#include "presentation/sequencer.h"

#include "presentation/scene_runner.h"
#include "presentation/text_screens.h"
#include "screen/palette.h"
#include "story/scene_table.h"
#include "story/world_window.h"

namespace pendulums {

Sequencer::Sequencer(Screen& screen, RunObserver* observer) : screen_(screen) {
  run_.observer = observer;
}

void Sequencer::startUp() {
  enterPhase(run_, Phase::starting, 0);
  prepareScreen(screen_);

  run_.state = PendulumState{};
  run_.work = Rk4Work{};
  run_.bobColour = {lightRed, lightBlue, yellow};
  run_.params.m1 = 1;
  run_.params.m2 = 1;
  run_.params.m3 = 1;
  deriveMassRatios(run_.params);
  run_.stepsPerFrame = 3;
  run_.speedFactor = 1;

  if (firstScene_ < 0) showTitleScreen(screen_, run_);

  run_.state[PendulumState::theta1] = 0;
  run_.state[PendulumState::theta2] = 0;
  run_.state[PendulumState::theta3] = 0;
  run_.state[PendulumState::time] = 0;
  run_.sceneNumber = 0;
  run_.state[PendulumState::omega1] = 0;
  run_.state[PendulumState::omega2] = 0;
  run_.state[PendulumState::omega3] = 0;
  run_.params.a = 0;
  run_.params.w = 0;
  run_.params.c = 0.2;
  run_.dt = 0.01;
}

void Sequencer::beginScene() {
  const int k = static_cast<int>(run_.sceneNumber);
  const Scene& row = sceneTable[static_cast<std::size_t>(k)];
  if (row.settingsBeforePanel) {
    applyScene(row, run_.state, run_.params, run_.dt);
    showPanel(screen_, run_, k);
  } else {
    showPanel(screen_, run_, k);
    applyScene(row, run_.state, run_.params, run_.dt);
  }
  run_.dt = run_.dt * run_.speedFactor;
  run_.drawTime = 0;
}

void Sequencer::endScene() {
  // Velocities are left as the animation left them; every later row stores its own.
  run_.state[PendulumState::theta1] = 0;
  run_.state[PendulumState::theta2] = 0;
  run_.state[PendulumState::theta3] = 0;
  run_.state[PendulumState::time] = 0;
  if (run_.sceneNumber == 0) run_.params.y0 = 0;
  run_.sceneNumber = run_.sceneNumber + 1;
}

// What the scenes before k leave behind: every row from scene 1 on stores its own velocities,
// parameters and step, so only the ends of the scenes matter.
void Sequencer::skipScenesBefore(int k) {
  while (run_.sceneNumber < k) endScene();
}

void Sequencer::run() {
  startUp();
  if (firstScene_ > 0 && firstScene_ < sceneCount) skipScenesBefore(firstScene_);
  SceneRunner runner(run_, screen_);
  // An ended screen (interrupt, closed window, signal) stops the walk at the next check.
  while (!screen_.ended() && run_.sceneNumber != sceneCount) {
    beginScene();
    if (screen_.ended()) break;
    runner.runAnimation();
    if (screen_.ended()) break;
    endScene();
  }
  if (!screen_.ended()) {
    showClosingScreens(screen_, run_);
    screen_.shutdown();
  }
  enterPhase(run_, Phase::ended, 0);
}

}  // namespace pendulums
