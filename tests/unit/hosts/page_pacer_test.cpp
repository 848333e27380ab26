#include "hosts/browser/page_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace pendulums {
namespace {

constexpr std::uint64_t ms = PagePacer::ticksPerSecond / 1000;

// Display frames at a steady rate for one second: how many of them ran a refresh.
int refreshesInASecond(PagePacer& pacer, std::uint64_t& now, double displayHz) {
  int count = 0;
  const double interval = static_cast<double>(PagePacer::ticksPerSecond) / displayHz;
  const std::uint64_t start = now;
  for (int i = 1; i <= static_cast<int>(displayHz); ++i) {
    now = start + static_cast<std::uint64_t>(i * interval);
    if (pacer.due(now)) ++count;
  }
  return count;
}

TEST(PagePacer, SixtyASecondWhateverTheDisplaysRate) {
  for (const double hz : {60.0, 120.0, 144.0, 240.0}) {
    PagePacer pacer;
    std::uint64_t now = 1000 * ms;
    refreshesInASecond(pacer, now, hz);  // settles onto the display's frames
    const int count = refreshesInASecond(pacer, now, hz);
    EXPECT_GE(count, 59) << hz << " Hz";
    EXPECT_LE(count, 61) << hz << " Hz";
  }
}

TEST(PagePacer, AFrameEarlyByLessThanAQuarterRefreshIsOnTime) {
  PagePacer pacer;
  const std::uint64_t period = PagePacer::ticksPerSecond / refreshRate;
  EXPECT_TRUE(pacer.due(0));
  EXPECT_FALSE(pacer.due(period - period / 4 - 1));
  EXPECT_TRUE(pacer.due(period - period / 4 + 1));
  // The next stays on the grid from the first, not from the early one.
  EXPECT_FALSE(pacer.due(2 * period - period / 4 - 1));
  EXPECT_TRUE(pacer.due(2 * period));
}

TEST(PagePacer, AfterAStallThePaceStartsAgainWithoutABurst) {
  PagePacer pacer;
  std::uint64_t now = 0;
  refreshesInASecond(pacer, now, 120);
  now += 10000 * ms;  // a background tab
  EXPECT_LE(refreshesInASecond(pacer, now, 120), 61);
}

}  // namespace
}  // namespace pendulums
