/*
 * Checks two decisions made from a string alone: which present path a name forces, and whether a
 * renderer's name means that the processor does the drawing.
 */
#include "hosts/sdl/present_path.h"

#include <gtest/gtest.h>

namespace pendulums {
namespace {

TEST(PresentPath, TheVariableForcesAPathOnlyByItsExactName) {
  EXPECT_EQ(PresentPath::software, presentPathNamed("software"));
  EXPECT_EQ(PresentPath::accelerated, presentPathNamed("accelerated"));
  // A capital letter or a trailing space is enough to miss, and a miss leaves the path as chosen.
  for (const char* other : {"", "auto", "Software", "gpu", "software "}) {
    EXPECT_EQ(PresentPath::chosen, presentPathNamed(other)) << other;
  }
  EXPECT_EQ(PresentPath::chosen, presentPathNamed(nullptr));
}

TEST(PresentPath, SoftwareOpenGlIsKnownByItsRendererString) {
  for (const char* software :
       {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 (swrast)", "Software Rasterizer",
        "SWR (LLVM 11.0.1, 256 bits)", "SWR", "LLVMPIPE"}) {
    EXPECT_TRUE(drawsOnProcessor(software)) << software;
  }
  // The AMD string holds "LLVM" just as llvmpipe's does, so that word alone must not count as
  // software.
  for (const char* card :
       {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6)",
        "NVIDIA GeForce GTX 1060/PCIe/SSE2", "virgl (Virtio-GPU)", "SVGA3D; build: RELEASE", "",
        "Apple M1"}) {
    EXPECT_FALSE(drawsOnProcessor(card)) << card;
  }
  EXPECT_FALSE(drawsOnProcessor(nullptr));
}

}  // namespace
}  // namespace pendulums
