/*
 * Plays one full run on a headless host, then checks its end state.
 */
#include <gtest/gtest.h>

#include "app/sequencer.h"
#include "display/headless_host.h"

namespace pendulums {
TEST(Smoke, WholeRunEnds) {
  // Declaration order matters: each object is constructed from the one before.
  HeadlessHost host;
  Screen screen(host);
  Sequencer seq(screen);
  seq.run();
  EXPECT_EQ(seq.runState().sceneNumber, 10);
  EXPECT_EQ(host.handBacks(), 1);
}
}  // namespace pendulums
