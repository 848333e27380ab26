#include "hosts/shared/run_mode.h"

#include <memory>

#include "presentation/sequencer.h"

namespace pendulums {

void runMode(Screen& screen, const RunMode& mode, RunObserver* runObserver,
             LabObserver* labObserver) {
  if (mode.lab) {
    runLaboratory(screen, mode.labSettings, labObserver);
    return;
  }
  // Off the stack, which in the page is small.
  auto sequencer = std::make_unique<Sequencer>(screen, runObserver);
  if (mode.firstScene >= 0) sequencer->startAtScene(mode.firstScene);
  sequencer->run();
}

}  // namespace pendulums
