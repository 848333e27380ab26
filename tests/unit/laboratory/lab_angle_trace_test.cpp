// The trace of every link's angle beside the portrait: its ring keeps the latest samples in
// order, the keys that start the chain afresh empty it, and the strip shows each bob's colour.

#include <gtest/gtest.h>

#include <string>

#include "laboratory/lab_layout.h"
#include "laboratory/lab_portrait.h"
#include "laboratory/lab_tower.h"
#include "tests/unit/laboratory/lab_run.h"

namespace pendulums::test {
namespace {

namespace L = lab_layout;

TEST(LabAngleTrace, RingHoldsTheLatestSamplesOldestFirst) {
  for (const int refreshes : {10, LabAngleTrace::length + 61}) {
    LabSettings settings;
    settings.links = 4;
    // A knock sets the links apart, so that a sample in the wrong slot or link shows.
    std::string keys(static_cast<std::size_t>(refreshes) + 1, '_');
    keys[0] = ']';
    LabRun run(settings, keys);
    run.run();
    const LabAngleTrace& trace = run.lab->angleTrace();
    const auto& seen = run.watch.refreshes;
    // One sample a refresh, the last taken in the refresh that read Escape.
    const int samples = static_cast<int>(seen.size()) + 1;
    ASSERT_EQ(trace.size(), std::min(samples, LabAngleTrace::length));
    ASSERT_EQ(trace.links(), 4);
    const int first = samples - trace.size();
    for (int i = 0; i + 1 < trace.size(); ++i) {
      for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(trace.angle(i, k),
                  wrappedAngle(seen[static_cast<std::size_t>(first + i)].state.theta(k)))
            << refreshes << " " << i << " " << k;
      }
    }
  }
}

TEST(LabAngleTrace, ResetSceneAndLinksEmptyItOtherKeysDoNot) {
  struct Case {
    const char* key;
    int size;  // samples after the key: three refreshes and the one that read Escape
  };
  const int kept = 100 + 1 + 3 + 1;
  for (const Case c : {Case{"r", 4}, Case{"5", 4}, Case{"N", 4}, Case{"n", 4}, Case{"p", kept},
                       Case{"]", kept}, Case{"a", kept}}) {
    std::string keys(100, '_');
    keys.append(c.key).append("___");
    LabRun run(LabSettings{}, keys);
    run.run();
    EXPECT_EQ(run.lab->angleTrace().size(), c.size) << c.key;
  }
}

TEST(LabAngleTrace, StripShowsEveryLinksBobColourAfterAKnock) {
  for (const int links : {1, 3, 5}) {
    LabSettings settings;
    settings.links = links;
    std::string keys(61, '_');
    keys[0] = ']';
    LabRun run(settings, keys);
    run.run();
    const Raster& raster = run.screen.raster();
    int found[16] = {};
    for (int y = L::angleTrace.top + 1; y < L::angleTrace.bottom; ++y) {
      for (int x = L::angleTrace.left + 1; x < L::angleTrace.right; ++x) ++found[raster.at(x, y)];
    }
    for (int k = 0; k < maxLinks; ++k) {
      if (k < links) {
        EXPECT_GT(found[labBobColour[k]], 0) << links << " links, rod " << k + 1;
      } else {
        EXPECT_EQ(found[labBobColour[k]], 0) << links << " links, rod " << k + 1;
      }
    }
  }
}

}  // namespace
}  // namespace pendulums::test
