// The page's address of a laboratory set-up: written from the settings it stands at, read back by
// parseLabAddress to the same chain, reset tilt included.

#include "laboratory/lab_address.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "laboratory/lab_settings.h"

namespace pendulums {
namespace {

std::string written(const ChainParams& p, const std::array<double, maxLinks>& tilt) {
  char text[256];
  const std::size_t n = writeLabAddress(p, tilt, text, sizeof text);
  EXPECT_EQ(n, std::strlen(text));
  return text;
}

std::array<double, maxLinks> defaultTilts(int links) {
  std::array<double, maxLinks> t{};
  for (int i = 0; i < links; ++i) t[static_cast<std::size_t>(i)] = defaultTilt;
  return t;
}

TEST(LabAddress, ShortNumbersAndTheDefaultTiltLeftOut) {
  ChainParams p;
  p.links = 3;
  p.a = 0.04;
  p.w = 70;
  p.c = 0.2;
  EXPECT_EQ(written(p, defaultTilts(3)), "links=3&a=0.04&w=70&c=0.2");
  p.links = 2;
  EXPECT_EQ(written(p, {0.1, -0.25}), "links=2&a=0.04&w=70&c=0.2&tilt=0.1,-0.25");
}

TEST(LabAddress, ReadsBackAsTheSameSettings) {
  const double tiny = std::numeric_limits<double>::denorm_min();
  struct Case {
    int links;
    double a, w, c;
    std::array<double, maxLinks> tilt;
  };
  const Case cases[] = {
      {1, 0, 0, 0, defaultTilts(1)},
      {3, 0.1 + 0.2, 1.0 / 3, 0.05 * 3, defaultTilts(3)},
      {5, 1, 1e-300, 10, {0.3, -0.2, 1e-17, tiny, -3.14159}},
      {2, 1e-300, 1000, 0.05, defaultTilts(2)},
      {4, 0.022, 142, 10, {defaultTilt, defaultTilt, defaultTilt, 0.0500000001}},
  };
  for (const Case& c : cases) {
    ChainParams p;
    p.links = c.links;
    p.a = c.a;
    p.w = c.w;
    p.c = c.c;
    const std::string text = written(p, c.tilt);
    SCOPED_TRACE(text);
    LabSettings settings;
    std::string error;
    ASSERT_TRUE(parseLabAddress(text, settings, error)) << error;
    const LabStart start = resolveLabStart(settings);
    EXPECT_EQ(start.params.links, p.links);
    EXPECT_EQ(start.params.a, p.a);
    EXPECT_EQ(start.params.w, p.w);
    EXPECT_EQ(start.params.c, p.c);
    EXPECT_EQ(start.tilt, c.tilt);
  }
}

TEST(LabAddress, TooSmallABufferWritesNothing) {
  ChainParams p;
  p.a = 0.04;
  p.w = 70;
  char text[16] = "untouched";
  EXPECT_EQ(writeLabAddress(p, defaultTilts(3), text, sizeof text), 0u);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(writeLabAddress(p, defaultTilts(3), text, 0), 0u);
}

}  // namespace
}  // namespace pendulums
