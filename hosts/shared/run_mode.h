#pragma once

#include "laboratory/lab_settings.h"
#include "laboratory/laboratory.h"
#include "presentation/run_state.h"
#include "screen/screen.h"

namespace pendulums {

// Which of the two modes a run is and where it starts, as the command line, the renderer's
// arguments or the page's address ask for it.
struct RunMode {
  bool lab = false;         // the laboratory rather than the presentation
  LabSettings labSettings;  // for the laboratory
  int firstScene =
      -1;  // for the presentation: 0 to 9 starts at that scene's panel, -1 at the title
};

// Runs the presentation or the laboratory on the screen until it ends; the observer of whichever
// runs follows it (either may be null).
void runMode(Screen& screen, const RunMode& mode, RunObserver* runObserver = nullptr,
             LabObserver* labObserver = nullptr);

}  // namespace pendulums
