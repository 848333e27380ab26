/*
 * Settles from two plain strings, a setting's value and a renderer's name, which way the picture
 * gets to the window.
 */
#include "hosts/sdl/present_path.h"

#include <cctype>
#include <cstring>
#include <string>

namespace pendulums {

PresentPath presentPathNamed(const char* value) {
  if (value == nullptr) return PresentPath::chosen;
  // The match is exact, case included: "Software" counts as no choice.
  if (std::strcmp(value, "software") == 0) return PresentPath::software;
  if (std::strcmp(value, "accelerated") == 0) return PresentPath::accelerated;
  return PresentPath::chosen;
}

bool drawsOnProcessor(const char* glRenderer) {
  if (glRenderer == nullptr) return false;
  std::string name(glRenderer);
  // Lower case first, so that the words below match however the driver spells its name.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* word : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swr "}) {
    if (name.find(word) != std::string::npos) return true;
  }
  // "SWR" alone, or before its bracketed details.
  return name == "swr" || name.rfind("swr(", 0) == 0;
}

}  // namespace pendulums
