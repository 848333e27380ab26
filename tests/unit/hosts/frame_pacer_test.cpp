#include "hosts/shared/frame_pacer.h"

#include <gtest/gtest.h>

namespace pendulums {
namespace {

TEST(FramePacer, DueTimesFollowTheAbsoluteClockWithoutDrift) {
  // A clock of 1000 ticks a second: 1/60 s is not a whole number of ticks.
  FramePacer pacer(1000, 60);
  std::uint64_t due = pacer.shown(5000);
  EXPECT_EQ(5016u, due);
  for (int n = 2; n <= 600; ++n) due = pacer.shown(due);
  // Ten seconds later exactly, not 600 x 16 ticks.
  EXPECT_EQ(15000u, due);
  EXPECT_EQ(0u, pacer.restarts());
}

TEST(FramePacer, LateByLessThanAFrameCatchesUpWithoutRestarting) {
  FramePacer pacer(6000, 60);  // 100 ticks a frame
  EXPECT_EQ(100u, pacer.shown(0));
  EXPECT_EQ(200u, pacer.shown(190));  // 90 ticks late: the next is still due on the grid
  EXPECT_EQ(300u, pacer.shown(200));
  EXPECT_EQ(0u, pacer.restarts());
}

TEST(FramePacer, AStallRestartsTheCountInsteadOfRushing) {
  FramePacer pacer(6000, 60);
  EXPECT_EQ(100u, pacer.shown(0));
  EXPECT_EQ(200u, pacer.shown(100));
  // Shown at 750 instead of 200: a whole frame and more behind.
  EXPECT_EQ(850u, pacer.shown(750));
  EXPECT_EQ(1u, pacer.restarts());
  EXPECT_EQ(950u, pacer.shown(850));
}

}  // namespace
}  // namespace pendulums
