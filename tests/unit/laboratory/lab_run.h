#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "laboratory/lab_actions.h"
#include "laboratory/laboratory.h"
#include "screen/font.h"
#include "screen/screen.h"
#include "screen/utf8.h"

namespace pendulums::test {

// What the laboratory looked like after each refresh's key, and after each step.
struct LabWatch : LabObserver {
  struct Seen {
    ChainState state;
    long long steps = 0;
    bool paused = false;
    int speedLevel = 0;
    ChainParams params;
    bool helpShown = false;
    int helpPage = 0;
  };
  std::vector<Seen> refreshes;
  std::vector<ChainState> steps;
  bool allFinite = true;
  void afterStep(const LabState& lab) override {
    steps.push_back(lab.state);
    allFinite = allFinite && labStateFinite(lab);
  }
  void afterRefresh(const LabState& lab) override {
    refreshes.push_back(Seen{lab.state, lab.steps, lab.paused, lab.speedLevel, lab.params,
                             lab.helpShown, lab.helpPage});
  }
};

// The laboratory on a headless screen, driven by a script of keys; "." in a script is the step
// key, "_" a refresh with no key. The script always ends with Escape.
struct LabRun {
  HeadlessHost host;
  Screen screen{host};
  LabWatch watch;
  std::unique_ptr<Laboratory> lab;

  LabRun(const LabSettings& settings, const std::string& keys) : LabRun(settings, script(keys)) {}
  // A script of any items, pointer events among them; Escape is added at its end.
  LabRun(const LabSettings& settings, std::vector<HeadlessHost::Item> items)
      : host(withEscape(std::move(items))),
        lab(std::make_unique<Laboratory>(screen, resolveLabStart(settings), &watch)) {}

  static std::vector<HeadlessHost::Item> script(const std::string& keys) {
    std::vector<HeadlessHost::Item> items;
    for (const char c : keys) {
      items.push_back(c == '_' ? HeadlessHost::nothing() : HeadlessHost::press(c));
    }
    return items;
  }
  static std::vector<HeadlessHost::Item> withEscape(std::vector<HeadlessHost::Item> items) {
    items.push_back(HeadlessHost::press('\x1b'));
    return items;
  }

  void run() { lab->run(); }
};

// Cells a line takes on the screen, or -1 when a character has no glyph.
inline int cellsOf(std::string_view text) {
  int cells = 0;
  while (!text.empty()) {
    if (!hasGlyph(nextCodePoint(text))) return -1;
    ++cells;
  }
  return cells;
}

}  // namespace pendulums::test
