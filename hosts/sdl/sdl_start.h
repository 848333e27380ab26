#pragma once

#include <string>

namespace pendulums {

// SIGINT and SIGTERM end the run at the next pump of events instead of killing the process, so
// that the display is handed back.
void installStopHandlers();
bool stopRequested();

// Starts SDL's video on the first driver that reaches a display, unless the user named one; on
// failure says why in `error`.
bool startVideo(std::string& error);

}  // namespace pendulums
