#pragma once

#include <atomic>

namespace pendulums {

// For the tools: HUP, INT, TERM, QUIT, ALRM, USR1 and USR2 only raise a flag, so that the tool
// stops its work and removes its unfinished files. A closed pipe and a file grown past its limit
// are no longer signals but failed writes, which end the run the same way.
void catchStopSignals();

// For the window: where the program answers them (between answerStopSignals(true) and
// answerStopSignals(false), while it runs its loop) HUP, INT and TERM raise the same flag, and the
// loop ends the run with the display handed back. Two seconds later, or at a second signal, the
// process ends at once all the same, with status 128 + the first signal's number; as it does at
// once where the program does not answer them (while the display is opened or handed back, either
// of which may wait on an X server for good).
void catchWindowStopSignals();
void answerStopSignals(bool answered);

// The signal's number once one has arrived, else 0; may be read from any thread.
const std::atomic<int>& stopSignal();

}  // namespace pendulums
