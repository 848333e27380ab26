#pragma once

// Fixtures shared by the unit tests: prepared screens, scripted runs of the whole presentation,
// and pictures built from the layout rules rather than by the screen model itself.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "presentation/sequencer.h"
#include "screen/font.h"
#include "screen/screen.h"

namespace pendulums::test {

using Item = HeadlessHost::Item;

inline constexpr int vpLeft = 50, vpTop = 12, vpRight = 570, vpBottom = 312;

inline bool insideViewport(int x, int y) {
  return x >= vpLeft && x <= vpRight && y >= vpTop && y <= vpBottom;
}

// Light blue everywhere, the yellow frame one pixel outside the viewport, the viewport black.
inline std::unique_ptr<Raster> startUpPicture() {
  auto r = std::make_unique<Raster>();
  r->pixels.fill(9);
  for (int x = vpLeft - 1; x <= vpRight + 1; ++x) {
    r->set(x, vpTop - 1, 14);
    r->set(x, vpBottom + 1, 14);
  }
  for (int y = vpTop - 1; y <= vpBottom + 1; ++y) {
    r->set(vpLeft - 1, y, 14);
    r->set(vpRight + 1, y, 14);
  }
  for (int y = vpTop; y <= vpBottom; ++y) {
    for (int x = vpLeft; x <= vpRight; ++x) r->set(x, y, 0);
  }
  return r;
}

// Prints text by the cell rule: glyph bits take the colour, the rest of each cell is left alone.
inline void renderText(Raster& r, int row, int column, int colour, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int x0 = 8 * (column - 1 + static_cast<int>(i)), y0 = 14 * (row - 1);
    const std::uint8_t* glyph = kFontGlyphs[static_cast<unsigned char>(text[i]) - kFontFirst];
    for (int dy = 0; dy < 14; ++dy) {
      for (int dx = 0; dx < 8; ++dx) {
        if (glyph[dy] & (0x80u >> dx)) r.set(x0 + dx, y0 + dy, static_cast<std::uint8_t>(colour));
      }
    }
  }
}

// Names the first few pixels where two pictures differ, so a failure shows where to look.
inline ::testing::AssertionResult samePicture(const Raster& actual, const Raster& expected) {
  int differing = 0;
  std::string where;
  for (int y = 0; y < Raster::height; ++y) {
    for (int x = 0; x < Raster::width; ++x) {
      if (actual.at(x, y) == expected.at(x, y)) continue;
      if (++differing <= 8) {
        where += " (" + std::to_string(x) + "," + std::to_string(y) +
                 ")=" + std::to_string(actual.at(x, y)) + " not " +
                 std::to_string(expected.at(x, y));
      }
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ:" << where;
}

// Everything outside the viewport is as start-up left it, and no pixel holds a colour above 15.
inline ::testing::AssertionResult surroundIntact(const Raster& actual) {
  static const std::unique_ptr<Raster> expected = startUpPicture();
  std::uint8_t all = 0;
  for (std::uint8_t p : actual.pixels) all |= p;
  if (all > 15) return ::testing::AssertionFailure() << "a pixel holds a colour above 15";
  // Compared in runs: whole rows above and below the viewport, the two sides beside it.
  auto sameRun = [&](int y, int from, int to) {
    const std::size_t at = static_cast<std::size_t>(y * Raster::width + from);
    return std::memcmp(&actual.pixels[at], &expected->pixels[at],
                       static_cast<std::size_t>(to - from)) == 0;
  };
  for (int y = 0; y < Raster::height; ++y) {
    const bool beside = y >= vpTop && y <= vpBottom;
    if (beside ? sameRun(y, 0, vpLeft) && sameRun(y, vpRight + 1, Raster::width)
               : sameRun(y, 0, Raster::width)) {
      continue;
    }
    for (int x = 0; x < Raster::width; ++x) {
      if (!insideViewport(x, y) && actual.at(x, y) != expected->at(x, y)) {
        return ::testing::AssertionFailure()
               << "pixel (" << x << "," << y << ") outside the viewport is "
               << int(actual.at(x, y));
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// A screen prepared by the real start-up sequence, its title screen passed with one key.
struct Prepared {
  HeadlessHost host{std::vector<Item>{HeadlessHost::press(' ')}};
  Screen screen{host};
  Sequencer sequencer{screen};
  Prepared() { sequencer.startUp(); }
};

// A headless host that also lets a test look at every refresh and at the hand-back, and push
// several presses in one pump (keys pressed faster than anything polls).
class RecordingHost : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;

  std::function<void(const Raster&)> onEachRefresh;
  std::uint64_t refreshesAtHandBack = 0;
  std::uint64_t burstAtRefresh = 0;  // 0: never
  std::vector<KeyPress> burst;

  void handBack() override {
    refreshesAtHandBack = refreshes();
    HeadlessHost::handBack();
  }
  HostRequest pumpEvents(KeyQueue& keys) override {
    if (burstAtRefresh != 0 && refreshes() == burstAtRefresh) {
      for (const KeyPress& k : burst) keys.push(k);
    }
    return HeadlessHost::pumpEvents(keys);
  }

 protected:
  void onRefresh(const Raster& r) override {
    if (onEachRefresh) onEachRefresh(r);
  }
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
