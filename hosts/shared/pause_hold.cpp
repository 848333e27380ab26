#include "hosts/shared/pause_hold.h"

namespace pendulums {

HostShortcut PauseHold::feed(KeyTranslator& translator, const KeyEvent& event, KeyQueue& keys) {
  if (!held_) {
    const HostShortcut shortcut = translator.feed(event, keys);
    if (shortcut != HostShortcut::pause) return shortcut;
    held_ = allowed_;
    return HostShortcut::none;
  }
  KeyQueue letGo;  // what the key would have given: it only ends the hold
  const HostShortcut shortcut = translator.feed(event, letGo);
  switch (shortcut) {
    case HostShortcut::toggleFullScreen:
    case HostShortcut::save:
      return shortcut;
    case HostShortcut::interrupt:
    case HostShortcut::quit:
      held_ = false;
      return shortcut;
    case HostShortcut::pause:
      held_ = false;
      return HostShortcut::none;
    case HostShortcut::none:
      break;
  }
  // A key that types has no entry until its text comes: the key-down lets go already.
  if (!letGo.empty() || translator.waitsForText()) {
    held_ = false;
    translator.dropWaiting();
  }
  return HostShortcut::none;
}

}  // namespace pendulums
