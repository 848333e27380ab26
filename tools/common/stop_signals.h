#pragma once

#include <atomic>

namespace pendulums {

// HUP, INT and TERM only raise a flag: the tool stops at its next look, the owners of its
// unfinished files remove the temporaries, and it exits 128 + the signal's number, as a shell
// reports a killed command.
void catchStopSignals();

// The signal's number once one has arrived, else 0; may be read from any thread.
const std::atomic<int>& stopSignal();

// Says on standard error that nothing was written, and gives the exit status.
int reportStopped(const char* tool);

}  // namespace pendulums
