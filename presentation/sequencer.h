#pragma once

#include "presentation/run_state.h"
#include "screen/screen.h"

namespace pendulums {

// The spine of the presentation: start-up, the ten scenes in order, the closing screens. The only
// place where the scene number changes.
class Sequencer {
 public:
  explicit Sequencer(Screen& screen, RunObserver* observer = nullptr);

  void run();
  // Starts the next run at scene k's panel (0 to 9) rather than at the title, in the state the
  // presentation has on reaching that panel.
  void startAtScene(int k) { firstScene_ = k; }
  void startUp();
  void beginScene();
  void endScene();

  const RunState& runState() const { return run_; }
  RunState& runState() { return run_; }

 private:
  void skipScenesBefore(int k);

  Screen& screen_;
  RunState run_;
  int firstScene_ = -1;  // -1: from the title
};

}  // namespace pendulums
