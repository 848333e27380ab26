#pragma once

#include <array>

#include "sim/model_params.h"
#include "sim/pendulum_state.h"
#include "sim/rk4.h"

namespace pendulums {

// Where the presentation stands; tools that record it read this, nothing in the run depends on it.
enum class Phase { starting, title, panel, animation, closing, ended };

struct RunState;

// Lets a recorder follow the run without changing it. Both calls are optional.
class RunObserver {
 public:
  virtual ~RunObserver() = default;
  virtual void phaseBegins(const RunState&) {}
  virtual void afterStep(const RunState&) {}
};

// Everything the sequencer owns from start-up to the end, handed by reference to the parts it
// calls. Created once; nothing in it is allocated afterwards.
struct RunState {
  PendulumState state;
  Rk4Work work;
  ModelParams params;
  double dt = 0.01;          // simulated time per step of the animation; see stepLength
  int stepsPerFrame = 3;     // animation steps per drawn frame
  int speedLevel = 0;        // doublings of dt by the speed keys in this scene, -6 to 6
  double stepLength = 0.01;  // the Runge-Kutta step taken: dt split so that it is at most 0.01
  double speedFactor = 1;    // multiplied into dt whenever a scene begins
  double drawTime = 0;       // drawing clock of the current scene
  std::array<int, 3> bobColour{12, 9, 14};
  double sceneNumber = 0;  // whole values only; tested by exact equality

  Phase phase = Phase::starting;
  int phaseIndex = 0;  // panel or scene number, or closing screen 1 to 3
  RunObserver* observer = nullptr;
};

inline void enterPhase(RunState& run, Phase phase, int index) {
  run.phase = phase;
  run.phaseIndex = index;
  if (run.observer != nullptr) run.observer->phaseBegins(run);
}

}  // namespace pendulums
