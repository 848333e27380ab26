#pragma once

#include <atomic>

namespace pendulums {

// HUP, INT and TERM only raise a flag, so that whoever looks at it next can end the run its own
// way: the window hands the display back, the tools remove their unfinished files.
void catchStopSignals();

// The signal's number once one has arrived, else 0; may be read from any thread.
const std::atomic<int>& stopSignal();

}  // namespace pendulums
