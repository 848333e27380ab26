#pragma once

#include <optional>
#include <string>

namespace pendulums {

// What the check of the renderer found, kept between runs: making a renderer in a child process
// to ask it takes longer than everything else before the first picture together.
struct ProbeAnswer {
  bool drawsOnProcessor = false;
  std::string renderer;  // OpenGL's name for itself, as the child read it; may be empty
};

// Which display an answer holds for: its name, the server's socket as it is now (a server started
// anew may be another machine's or have another driver), and the environment that chooses SDL's
// and OpenGL's drivers. Tabs and line ends in any of them become spaces.
std::string probeCacheKey();

// $XDG_CACHE_HOME/pendulums/renderer-check, else $HOME/.cache/pendulums/renderer-check; empty
// when neither names a folder (an XDG_CACHE_HOME that is not absolute does not count).
std::string probeCacheFile(const char* xdgCacheHome, const char* home);

// The answer FILE keeps for KEY; none when the file is missing, unreadable, someone else's, cut
// short, or holds nothing for that key.
std::optional<ProbeAnswer> readProbeCache(const std::string& file, const std::string& key);

// Keeps ANSWER for KEY in FILE with the other displays' answers already there (the most recent
// few), making its folder if need be. The file is replaced whole by a rename, or left as it was
// when anything fails; false then.
bool writeProbeCache(const std::string& file, const std::string& key, const ProbeAnswer& answer);

}  // namespace pendulums
