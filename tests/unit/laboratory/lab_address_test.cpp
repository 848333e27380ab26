// The page's address of a laboratory run: written from the settings and the state it started
// from, read back by parseLabAddress to the same chain at time 0, angles and angular velocities
// included.

#include "laboratory/lab_address.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "laboratory/lab_settings.h"
#include "story/scene_table.h"

namespace pendulums {
namespace {

std::string written(const ChainParams& p, const ChainState& start) {
  char text[256];
  const std::size_t n = writeLabAddress(p, start, text, sizeof text);
  EXPECT_EQ(n, std::strlen(text));
  return text;
}

// The chain at rest from a tilt, as a run without a scene starts.
ChainState restingAt(const std::array<double, maxLinks>& tilt) {
  ChainState s;
  for (int i = 0; i < maxLinks; ++i) s.theta(i) = tilt[static_cast<std::size_t>(i)];
  return s;
}

std::string written(const ChainParams& p, const std::array<double, maxLinks>& tilt) {
  return written(p, restingAt(tilt));
}

std::array<double, maxLinks> defaultTilts(int links) {
  std::array<double, maxLinks> t{};
  for (int i = 0; i < links; ++i) t[static_cast<std::size_t>(i)] = defaultTilt;
  return t;
}

LabStart readBack(const std::string& text) {
  LabSettings settings;
  std::string error;
  EXPECT_TRUE(parseLabAddress(text, settings, error)) << error;
  return resolveLabStart(settings);
}

TEST(LabAddress, ShortNumbersAndTheDefaultTiltLeftOut) {
  ChainParams p;
  p.links = 3;
  p.a = 0.04;
  p.w = 70;
  p.c = 0.2;
  EXPECT_EQ(written(p, defaultTilts(3)), "links=3&a=0.04&w=70&c=0.2");
  p.links = 2;
  EXPECT_EQ(written(p, std::array<double, maxLinks>{0.1, -0.25}),
            "links=2&a=0.04&w=70&c=0.2&tilt=0.1,-0.25");
  ChainState spinning = restingAt(defaultTilts(2));
  spinning.omega(1) = -1.5;
  EXPECT_EQ(written(p, spinning), "links=2&a=0.04&w=70&c=0.2&spin=0,-1.5");
}

// The rod length only when it is not the default, and read back as the same.
TEST(LabAddress, RodLengthWrittenWhenNotTheDefault) {
  ChainParams p;
  p.a = 0.04;
  p.w = 70;
  p.c = 0.2;
  const ChainState start = restingAt(defaultTilts(3));
  char text[256];
  LabAddressExtras extras;
  extras.rodCentimetres = 20;
  writeLabAddress(p, start, text, sizeof text, extras);
  EXPECT_STREQ(text, "links=3&a=0.04&w=70&c=0.2");
  for (const double cm : {1.0, 33.3, 500.0, 1.0 / 3 * 100}) {
    extras.rodCentimetres = cm;
    writeLabAddress(p, start, text, sizeof text, extras);
    SCOPED_TRACE(text);
    EXPECT_NE(std::strstr(text, "&length="), nullptr);
    EXPECT_EQ(readBack(text).units.rodCentimetres, cm);
  }
  extras.rodCentimetres = 50;
  writeLabAddress(p, start, text, sizeof text, extras);
  EXPECT_STREQ(text, "links=3&a=0.04&w=70&c=0.2&length=50");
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
    const LabStart start = readBack(text);
    EXPECT_EQ(start.params.links, p.links);
    EXPECT_EQ(start.params.a, p.a);
    EXPECT_EQ(start.params.w, p.w);
    EXPECT_EQ(start.params.c, p.c);
    EXPECT_EQ(start.tilt, c.tilt);
  }
}

// Every scene's start, for each number of links, and one with every setting away from its
// default: the address, and the same pairs as the command line's options, start the same chain.
TEST(LabAddress, EveryStartReadsBackToTheSameChain) {
  std::vector<LabSettings> starts;
  for (int links = 1; links <= maxLinks; ++links) {
    for (int k = 0; k < sceneCount; ++k) {
      LabSettings s;
      s.links = links;
      s.scene = k;
      starts.push_back(s);
    }
  }
  LabSettings all;
  std::string error;
  ASSERT_TRUE(parseLabAddress("links=4&a=0.031&w=88.5&c=0.7&tilt=0.1,-0.2,0,0.3&spin=1,0,-2,0.25",
                              all, error))
      << error;
  starts.push_back(all);
  for (const LabSettings& settings : starts) {
    const LabStart start = resolveLabStart(settings);
    const std::string text = written(start.params, start.state);
    SCOPED_TRACE(text);
    const LabStart again = readBack(text);
    EXPECT_EQ(again.params.links, start.params.links);
    EXPECT_EQ(again.params.a, start.params.a);
    EXPECT_EQ(again.params.w, start.params.w);
    EXPECT_EQ(again.params.c, start.params.c);
    EXPECT_EQ(again.state.v, start.state.v);

    // "--links=4 --a=0.031 ...": each pair as the command line hands it over.
    LabSettings options;
    std::string rest = text;
    while (!rest.empty()) {
      const std::size_t amp = rest.find('&');
      const std::string pair = rest.substr(0, amp);
      const std::size_t equals = pair.find('=');
      ASSERT_TRUE(setLabValue(options, pair.substr(0, equals), pair.substr(equals + 1), error))
          << error;
      rest = amp == std::string::npos ? "" : rest.substr(amp + 1);
    }
    ASSERT_TRUE(checkLabSettings(options, error)) << error;
    EXPECT_EQ(resolveLabStart(options).state.v, start.state.v);
  }
}

// The page keeps 512 characters for it: the longest numbers there are, in every place, fit.
TEST(LabAddress, TheLongestFitsThePagesBuffer) {
  ChainParams p;
  p.links = maxLinks;
  p.a = p.w = p.c = -1.2345678901234567e-300;
  ChainState s;
  for (int i = 0; i < maxLinks; ++i) s.theta(i) = s.omega(i) = p.a;
  char text[512];
  LabAddressExtras longest;
  longest.scene = 9;
  longest.compare = true;
  longest.a2 = p.a;
  longest.w2 = 1.2345678901234567e-300;
  longest.rodCentimetres = 123.45678901234567;
  longest.portrait = LabPortraitScale{true, 1.0 / 64, 1.0 / 64};
  const std::size_t n = writeLabAddress(p, s, text, sizeof text, longest);
  EXPECT_GT(n, 400u);
  EXPECT_EQ(n, std::strlen(text));
}

// The scene line shown and the compare view ride along: the scene after the start's own values,
// so that the copy's start is the same and shows the line; the compare view only when on, its
// a2 and w2 only away from their defaults (0 and the first's w).
TEST(LabAddress, TheSceneShownAndTheCompareViewReadBack) {
  struct Case {
    LabAddressExtras extras;
    const char* tail;
  };
  const auto extras = [](int scene, bool compare, double a2, double w2) {
    LabAddressExtras e;
    e.scene = scene;
    e.compare = compare;
    e.a2 = a2;
    e.w2 = w2;
    return e;
  };
  const Case cases[] = {
      {extras(8, false, 0.5, 1), "&tilt=0.06,-0.1,0.04&scene=8"},
      {extras(-1, true, 0, 40), "&tilt=0.06,-0.1,0.04&compare=1"},
      {extras(8, true, 0.011, 70), "&tilt=0.06,-0.1,0.04&scene=8&compare=1&a2=0.011&w2=70"},
  };
  LabSettings scene8Settings;
  scene8Settings.scene = 8;
  const LabStart scene8 = resolveLabStart(scene8Settings);
  for (const Case& c : cases) {
    char text[256];
    ASSERT_GT(writeLabAddress(scene8.params, scene8.state, text, sizeof text, c.extras), 0u);
    EXPECT_EQ(std::string(text), std::string("links=3&a=0.06&w=40&c=0.2") + c.tail);
    const LabStart again = readBack(text);
    EXPECT_EQ(again.state.v, scene8.state.v) << text;
    EXPECT_EQ(again.scene, c.extras.scene) << text;
    EXPECT_EQ(again.compare, c.extras.compare) << text;
    if (c.extras.compare) {
      EXPECT_EQ(again.a2, c.extras.a2) << text;
      EXPECT_EQ(again.w2, c.extras.w2) << text;
    }
  }
}

TEST(LabAddress, TooSmallABufferWritesNothing) {
  ChainParams p;
  p.a = 0.04;
  p.w = 70;
  char text[16] = "untouched";
  EXPECT_EQ(writeLabAddress(p, restingAt(defaultTilts(3)), text, sizeof text), 0u);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(writeLabAddress(p, restingAt(defaultTilts(3)), text, 0), 0u);
}

}  // namespace
}  // namespace pendulums
