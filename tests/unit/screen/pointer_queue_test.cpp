// The pointer queue's fixed size: a burst of gestures between two refreshes, however long, keeps
// the last press, the last release after it and the last event, so that a reader never ends
// holding a rod the user let go.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "screen/pointer.h"

namespace pendulums::test {
namespace {

using Kind = PointerEvent::Kind;

std::vector<PointerEvent> drain(PointerQueue& q) {
  std::vector<PointerEvent> out;
  for (PointerEvent e = q.pop(); !e.empty(); e = q.pop()) out.push_back(e);
  return out;
}

// What the sequence leaves behind for a reader: whether a press is still held, where the last
// press was, and the last event of all.
struct Outcome {
  bool held = false;
  int lastPressX = -1;
  PointerEvent last{};
};
Outcome outcomeOf(const std::vector<PointerEvent>& events) {
  Outcome o;
  for (const PointerEvent& e : events) {
    if (e.kind == Kind::press) {
      o.held = true;
      o.lastPressX = e.x;
    }
    if (e.kind == Kind::release) o.held = false;
    o.last = e;
  }
  return o;
}

// Each event is told apart by its x, its order of making.
PointerEvent made(Kind kind, int order) {
  return PointerEvent::at(kind, order % 640, order / 640);
}

TEST(PointerQueue, BurstsOfGesturesEndLikeTheGesturesMade) {
  for (int gestures : {5, 6, 7, 16, 40}) {
    for (bool withDrags : {false, true}) {
      PointerQueue q;
      std::vector<PointerEvent> sent;
      int order = 0;
      for (int g = 0; g < gestures; ++g) {
        sent.push_back(made(Kind::press, order++));
        if (withDrags) sent.push_back(made(Kind::drag, order++));
        sent.push_back(made(Kind::release, order++));
      }
      for (const PointerEvent& e : sent) EXPECT_TRUE(q.push(e));
      const std::vector<PointerEvent> got = drain(q);
      EXPECT_LE(got.size(), PointerQueue::capacity);
      ASSERT_GE(got.size(), 2u) << gestures;
      // The last gesture's press and release are there, and nothing is held after them.
      const Outcome want = outcomeOf(sent), was = outcomeOf(got);
      EXPECT_EQ(was.lastPressX, want.lastPressX) << gestures;
      EXPECT_EQ(was.last.x, want.last.x) << gestures;
      EXPECT_FALSE(was.held) << gestures;
    }
  }
}

// Any order of presses, drags and releases, as a mouse and several fingers may give: what fits
// comes out as it went in, drags merged; what does not ends as the sequence made does.
TEST(PointerQueue, AnySequenceKeepsItsOutcomeAndItsOrder) {
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int round = 0; round < 3000; ++round) {
    PointerQueue q;
    std::vector<PointerEvent> sent, merged;
    const int length = 1 + static_cast<int>(next(60));
    for (int i = 0; i < length; ++i) {
      const Kind kind = static_cast<Kind>(1 + next(3));
      const PointerEvent e = made(kind, i);
      sent.push_back(e);
      if (kind == Kind::drag && !merged.empty() && merged.back().kind == Kind::drag) {
        merged.back() = e;
      } else {
        merged.push_back(e);
      }
      ASSERT_TRUE(q.push(e));
      ASSERT_LE(q.size(), PointerQueue::capacity);
    }
    const std::vector<PointerEvent> got = drain(q);
    const Outcome want = outcomeOf(sent), was = outcomeOf(got);
    EXPECT_EQ(was.held, want.held) << round;
    EXPECT_EQ(was.lastPressX, want.lastPressX) << round;
    EXPECT_EQ(was.last.x, want.last.x) << round;
    // Still in the order made, and whole while they fit.
    for (std::size_t i = 1; i < got.size(); ++i) {
      ASSERT_LT(got[i - 1].x + 640 * got[i - 1].y, got[i].x + 640 * got[i].y) << round;
    }
    if (merged.size() <= PointerQueue::capacity) {
      ASSERT_EQ(got.size(), merged.size()) << round;
    }
  }
}

}  // namespace
}  // namespace pendulums::test
