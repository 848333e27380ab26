// Floods of key presses: the queue keeps the first presses in order and drops the rest, and the
// presentation under a flood still ends a scene on the first key after it.

#include <cmath>
#include <memory>
#include <vector>

#include "screen/key_queue.h"
#include "tests/support/pictures.h"
#include "tests/support/scripted_run.h"

namespace pendulums::test {
namespace {

constexpr int floodPresses = 10000;

// Presses that are all told apart: characters and extended keys in turn.
KeyPress nthPress(int i) {
  return i % 2 == 0 ? KeyPress::character(static_cast<char>(33 + i % 90))
                    : KeyPress::extended(static_cast<std::uint8_t>(i % 251));
}

TEST(KeyFlood, QueueKeepsTheFirstPressesInOrderAndDropsTheRest) {
  KeyQueue queue;
  // Start part way round the ring, so that the kept presses wrap past its end.
  for (int i = 0; i < 10; ++i) queue.push(KeyPress::character('a'));
  for (int i = 0; i < 10; ++i) queue.pop();

  int accepted = 0;
  for (int i = 0; i < floodPresses; ++i) accepted += queue.push(nthPress(i)) ? 1 : 0;
  EXPECT_EQ(accepted, static_cast<int>(KeyQueue::capacity));
  EXPECT_EQ(queue.size(), KeyQueue::capacity);
  for (int i = 0; i < static_cast<int>(KeyQueue::capacity); ++i) {
    ASSERT_EQ(queue.pop(), nthPress(i)) << "press " << i;
  }
  EXPECT_TRUE(queue.empty());
  EXPECT_TRUE(queue.pop().empty());
  // Drained, it takes presses again.
  EXPECT_TRUE(queue.push(KeyPress::character('z')));
  EXPECT_EQ(queue.pop(), KeyPress::character('z'));
}

// Ten thousand speed presses arrive in one pump during scene 3's fifth frame, and an "x" in the
// next pump. The queue holds 64 of them (the "x" waits behind 63), so the scene ends exactly 64
// frames after the flood, its speed held at 64 times (or 1/64 of) its own; the presentation goes
// on.
TEST(KeyFlood, SceneEndsOnTheFirstKeyAfterAFlood) {
  constexpr int scene = 3, floodFrame = 5;
  for (const char speedKey : {'k', 'h'}) {
    std::vector<Item> script = scriptToPanel(scene);
    script.push_back(HeadlessHost::press(' '));  // pass the panel
    for (int i = 1; i < floodFrame; ++i) script.push_back(HeadlessHost::nothing());
    script.push_back(HeadlessHost::nothing());  // the flood's pump
    script.push_back(HeadlessHost::press('x'));
    auto run = std::make_unique<ScriptedRun>(std::move(script));
    run->host.burst.assign(floodPresses, KeyPress::character(speedKey));

    std::uint64_t firstFrameRefresh = 0;
    int frames = 0;
    double dtAtEnd = 0;
    run->watcher.onPhase = [&](const RunState& r) {
      if (r.phase == Phase::animation && r.phaseIndex == scene) {
        // The animation's first poll is the next refresh; the flood comes with its fifth.
        firstFrameRefresh = run->host.refreshes() + 1;
        run->host.burstAtRefresh = firstFrameRefresh + floodFrame - 1;
      }
    };
    double lastDrawTime = -1;
    run->watcher.onStep = [&](const RunState& r) {
      if (r.phase != Phase::animation || r.phaseIndex != scene) return;
      dtAtEnd = r.dt;
      // A refresh that follows steps of the scene shows one of its frames.
      lastDrawTime = r.drawTime;
    };
    run->host.onEachRefresh = [&](const Raster&) {
      if (lastDrawTime >= 0) ++frames;
      lastDrawTime = -1;
    };
    run->run();

    EXPECT_EQ(frames, floodFrame + static_cast<int>(KeyQueue::capacity)) << speedKey;
    const double factor = std::ldexp(1.0, speedKey == 'k' ? -6 : 6);
    EXPECT_EQ(dtAtEnd, 0.01 * factor) << speedKey;
    EXPECT_EQ(run->sequencer.runState().sceneNumber, 10) << speedKey;
    EXPECT_EQ(run->host.handBacks(), 1) << speedKey;
  }
}

}  // namespace
}  // namespace pendulums::test
