#pragma once

#include <span>

#include "screen/key_press.h"
#include "story/key_button.h"

namespace pendulums {

// What the presentation's keys do. Full screen, stop, quit and pause are the hosts' own
// shortcuts, taken before the presentation reads a key; they are rows here so that the help and
// the page tell them with the rest.
enum class PresentationAction { none, goOn, faster, slower, fullScreen, stop, quit, pause };

// One thing the presentation's keys do, with what --help and the page's buttons need.
struct PresentationKeyRow {
  PresentationAction action = PresentationAction::none;
  // The key's character; 0 for any key, and for a host's shortcut.
  char character = 0;
  // The host's keys for a shortcut, as the help names them; "" for the presentation's own.
  const char* hostKeys = "";
  // Only while a scene's animation runs; elsewhere the key is any key.
  bool duringAnimation = false;
  // Its button and words.
  KeyButton button;
};

// In the order the help tells them.
std::span<const PresentationKeyRow> presentationKeyRows();

// What a key does during a scene's animation: a speed key, any other key goes on, none for no key.
PresentationAction animationActionForKey(const KeyPress& key);

}  // namespace pendulums
