#include "presentation/presentation_key_table.h"

namespace pendulums {

namespace {

using A = PresentationAction;
using K = Catalogue::Keys;

constexpr PresentationKeyRow rows[] = {
    {A::goOn, 0, "", false, {"next", 0, "Space", &K::presentationGoOn}},
    {A::faster, 'h', "", true, {"faster", 1, "H", &K::presentationFaster}},
    {A::slower, 'k', "", true, {"slower", 2, "K", &K::presentationSlower}},
    {A::fullScreen,
     0,
     "Alt+Enter",
     false,
     {"fullscreen", 4, "Alt+Enter", &K::presentationFullScreen}},
    {A::stop, 0, "Ctrl+C or Ctrl+Break", false, {"stop", 3, "Control+C", &K::presentationStop}},
    // A tab cannot close itself: the page has no button for it, and leaves Ctrl+Q to the browser.
    {A::quit, 0, "Ctrl+Q", false, {"", -1, "", &K::presentationQuit}},
    {A::pause, 0, "Pause", false, {"pause", 5, "Pause", &K::presentationPause}},
    // The window's save, all the host's: the presentation never sees the key.
    {A::none, 0, "Ctrl+S", false, {"", -1, "", &K::presentationSave}},
};

}  // namespace

std::span<const PresentationKeyRow> presentationKeyRows() {
  return rows;
}

PresentationAction animationActionForKey(const KeyPress& key) {
  if (key.empty()) return A::none;
  for (const PresentationKeyRow& row : rows) {
    if (row.character != 0 && key.is(row.character)) return row.action;
  }
  return A::goOn;
}

}  // namespace pendulums
