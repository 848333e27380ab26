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
  void startUp();
  void beginScene();
  void endScene();

  const RunState& runState() const { return run_; }
  RunState& runState() { return run_; }

 private:
  Screen& screen_;
  RunState run_;
};

}  // namespace pendulums
