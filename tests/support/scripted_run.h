#pragma once

// Runs of the real presentation on a headless host: a screen prepared by start-up, whole runs on
// a script of key presses, and watchers on their phases and steps.

#include <functional>
#include <memory>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "presentation/sequencer.h"
#include "screen/screen.h"
#include "tests/support/recording_host.h"

namespace pendulums::test {

using Item = HeadlessHost::Item;

// A screen prepared by the real start-up sequence, its title screen passed with one key.
struct Prepared {
  HeadlessHost host{std::vector<Item>{HeadlessHost::press(' ')}};
  Screen screen{host};
  Sequencer sequencer{screen};
  Prepared() { sequencer.startUp(); }
};

// Follows the run through its phases and steps.
class Watcher : public RunObserver {
 public:
  std::function<void(const RunState&)> onPhase;
  std::function<void(const RunState&)> onStep;
  void phaseBegins(const RunState& run) override {
    if (onPhase) onPhase(run);
  }
  void afterStep(const RunState& run) override {
    if (onStep) onStep(run);
  }
};

// The script up to panel k's wait: the title's key, then each earlier scene's panel passed and
// its animation ended after one frame.
inline std::vector<Item> scriptToPanel(int k) {
  std::vector<Item> s{HeadlessHost::press(' ')};
  for (int j = 0; j < k; ++j) {
    s.push_back(HeadlessHost::press(' '));
    s.push_back(HeadlessHost::press(' '));
  }
  return s;
}

// Passes the panel, lets the animation draw `frames` frames with no key, and ends it after the
// last of them.
inline void appendScene(std::vector<Item>& s, int frames) {
  s.push_back(HeadlessHost::press(' '));
  for (int i = 1; i < frames; ++i) s.push_back(HeadlessHost::nothing());
  s.push_back(HeadlessHost::press('x'));
}

// One whole presentation on a script; once it is used up every poll presses the idle key.
struct ScriptedRun {
  RecordingHost host;
  Screen screen{host};
  Watcher watcher;
  Sequencer sequencer{screen, &watcher};
  explicit ScriptedRun(std::vector<Item> script) : host(std::move(script)) {}
  void run() { sequencer.run(); }
};

// Runs scene k for `frames` frames and hands every one of its steps to `onStep`.
inline void runScene(int k, int frames, const std::function<void(const RunState&)>& onStep) {
  std::vector<Item> script = scriptToPanel(k);
  appendScene(script, frames);
  auto run = std::make_unique<ScriptedRun>(std::move(script));
  run->watcher.onStep = [&](const RunState& r) {
    if (r.phase == Phase::animation && r.phaseIndex == k) onStep(r);
  };
  run->run();
}

}  // namespace pendulums::test
