#pragma once

#include "hosts/shared/key_translator.h"
#include "screen/key_queue.h"

namespace pendulums {

// The presentation's Pause, held by the host rather than the program: while held, the host shows
// the last picture and runs none of the program's refreshes, so that its time stands still and
// goes on from the same refresh. The next key lets go and goes no further; so does Pause again.
// Alt+Enter switches and keeps the hold; Ctrl+Q and the break let go and keep their meaning.
class PauseHold {
 public:
  // Whether Pause holds at all: in the presentation; in the laboratory Pause does nothing.
  void allow(bool allowed) {
    allowed_ = allowed;
    held_ = held_ && allowed;
  }
  bool held() const { return held_; }
  // Holds as Pause would, where Pause holds at all: for a host that stops on a frame of its own
  // accord, and the next key lets go as it lets go of Pause.
  void hold() { held_ = allowed_; }

  // One key event through the translator: into `keys` unless held. Returns the shortcut the host
  // still has to act on, never pause.
  HostShortcut feed(KeyTranslator& translator, const KeyEvent& event, KeyQueue& keys);

 private:
  bool allowed_ = false;
  bool held_ = false;
};

}  // namespace pendulums
