#pragma once

#include <string>

namespace pendulums {

// Starts SDL's video on the first driver that reaches a display, unless the user named one; on
// failure says why in `error`.
bool startVideo(std::string& error);

}  // namespace pendulums
