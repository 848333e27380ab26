// The laboratory's settings: each name=value checked as it is read, the address form, and the
// start they describe, scene first and the other values over it.

#include "laboratory/lab_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "laboratory/lab_scene.h"
#include "story/scene_table.h"

namespace pendulums::test {
namespace {

TEST(LabSettings, RefusesEachBadValueOnOneLineNamingIt) {
  const struct {
    const char* name;
    const char* value;
  } bad[] = {{"links", "0"},
             {"links", "6"},
             {"links", "3.0"},
             {"links", ""},
             {"links", "-1"},
             {"a", "-0.01"},
             {"a", "nan"},
             {"a", "inf"},
             {"a", "0.05x"},
             {"a", " 0.05"},
             {"a", ""},
             {"w", "1e999"},
             {"w", "-inf"},
             {"c", "NaN"},
             {"c", "0.2 "},
             // The keys' ranges: a 0..1, w 0..1000, c 0..10.
             {"a", "1.0001"},
             {"a", "5"},
             {"w", "-60"},
             {"w", "1000.5"},
             {"w", "1e9"},
             {"c", "-1"},
             {"c", "10.01"},
             {"tilt", ""},
             {"tilt", "0.1,"},
             {"tilt", ",0.1"},
             {"tilt", "1,2,3,4,5,6"},
             {"tilt", "0.1;0.2"},
             {"spin", ""},
             {"spin", "1,,2"},
             {"spin", "1,2,3,4,5,6"},
             {"spin", "inf"},
             {"scene", "10"},
             {"scene", "-1"},
             {"scene", "3\n"},
             {"speed", "2"},
             // The rod length: 1 to 500 cm.
             {"length", "0"},
             {"length", "0.99"},
             {"length", "500.01"},
             {"length", "-20"},
             {"length", "inf"},
             {"length", "20cm"},
             {"length", ""},
             {"compare", "2"},
             {"compare", "on"},
             {"compare", ""},
             {"a2", "1.5"},
             {"a2", "-0.01"},
             {"w2", "1001"},
             {"w2", "x"},
             // Decimal numbers only, and none that underflows.
             {"a", "0x0.1"},
             {"w", "0x10"},
             {"c", "0X1p2"},
             {"tilt", "0x1"},
             {"a", "1e-400"},
             {"spin", "1,-2e-330"},
             {"a", "1e"},
             {"a", "."},
             {"a", "+-1"}};
  for (const auto& b : bad) {
    LabSettings s;
    std::string error;
    EXPECT_FALSE(setLabValue(s, b.name, b.value, error)) << b.name << "=" << b.value;
    EXPECT_NE(error.find(b.name), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(LabSettings, ReadsGoodValues) {
  LabSettings s;
  std::string error;
  ASSERT_TRUE(setLabValue(s, "links", "5", error));
  ASSERT_TRUE(setLabValue(s, "a", "0.05", error));
  ASSERT_TRUE(setLabValue(s, "w", "60", error));
  ASSERT_TRUE(setLabValue(s, "c", "0.1", error));
  ASSERT_TRUE(setLabValue(s, "tilt", "0.1,-0.2,0,1e-3,+.5", error));
  ASSERT_TRUE(setLabValue(s, "scene", "8", error));
  EXPECT_EQ(s.links, 5);
  EXPECT_EQ(s.a, 0.05);
  EXPECT_EQ(s.w, 60);
  EXPECT_EQ(s.c, 0.1);
  EXPECT_EQ(s.tiltCount, 5);
  EXPECT_EQ(s.tilt[4], 0.5);
  EXPECT_EQ(s.scene, 8);
  EXPECT_TRUE(checkLabSettings(s, error));
}

// Each range's ends are allowed, and -0 reads as 0 so that the readout shows no sign.
TEST(LabSettings, RangesIncludeTheirEnds) {
  LabSettings s;
  std::string error;
  ASSERT_TRUE(parseLabAddress("a=1&w=1000&c=10", s, error)) << error;
  EXPECT_EQ(s.a, 1);
  EXPECT_EQ(s.w, 1000);
  EXPECT_EQ(s.c, 10);
  ASSERT_TRUE(parseLabAddress("a=-0&w=0&c=-0", s, error)) << error;
  EXPECT_FALSE(std::signbit(s.a));
  EXPECT_FALSE(std::signbit(s.c));
  // So in the lists: a chain at rest, whose address leaves its speeds out, reads back the same.
  LabSettings lists;
  ASSERT_TRUE(parseLabAddress("tilt=-0,0.1,-0.&spin=0,0,-0e5", lists, error)) << error;
  EXPECT_FALSE(std::signbit(lists.tilt[0]));
  EXPECT_FALSE(std::signbit(lists.tilt[2]));
  EXPECT_FALSE(std::signbit(lists.spin[2]));
  EXPECT_FALSE(setLabValue(s, "c", "-1", error));
  EXPECT_EQ(error, "c: '-1' is not a number from 0 to 10");
}

// The rod length is taken at its ends and between the keys' steps, and changes nothing of the
// chain's start.
TEST(LabSettings, RodLengthFromOneToFiveHundred) {
  std::string error;
  for (const double cm : {1.0, 33.3, 500.0}) {
    LabSettings s;
    char text[32];
    std::snprintf(text, sizeof text, "length=%g", cm);
    ASSERT_TRUE(parseLabAddress(text, s, error)) << error;
    EXPECT_EQ(s.rodCentimetres, cm);
    const LabStart start = resolveLabStart(s);
    EXPECT_EQ(start.units.rodCentimetres, cm);
    const LabStart plain = resolveLabStart(LabSettings{});
    EXPECT_EQ(start.state.v, plain.state.v);
    EXPECT_EQ(start.params.a, plain.params.a);
    EXPECT_EQ(start.params.w, plain.params.w);
  }
  EXPECT_EQ(LabSettings{}.rodCentimetres, 20);
  LabSettings s;
  EXPECT_FALSE(setLabValue(s, "length", "501", error));
  EXPECT_EQ(error, "length: '501' is not a number from 1 to 500");
  EXPECT_EQ(s.rodCentimetres, 20);
}

// Any length, and what underflows only when it is written as zero.
TEST(LabSettings, NumbersOfAnyLengthAndZeroHoweverWritten) {
  LabSettings s;
  std::string error;
  const std::string longA = "0." + std::string(62, '0') + "1";  // 65 characters
  ASSERT_TRUE(setLabValue(s, "a", longA, error)) << error;
  EXPECT_EQ(s.a, 1e-63);
  const std::string longW = "6" + std::string(300, '0') + "e-299";
  ASSERT_TRUE(setLabValue(s, "w", longW, error)) << error;
  EXPECT_EQ(s.w, 60);
  ASSERT_TRUE(setLabValue(s, "c", "0e-400", error)) << error;
  EXPECT_EQ(s.c, 0);
  ASSERT_TRUE(setLabValue(s, "tilt", "-0.000e-999,5.,.5", error)) << error;
  EXPECT_EQ(s.tilt[1], 5);
}

TEST(LabSettings, TiltNeedsOneAnglePerLink) {
  std::string error;
  LabSettings s;
  ASSERT_TRUE(parseLabAddress("tilt=0.1,0.2", s, error) == false);
  EXPECT_EQ(error, "tilt: 2 angles for 3 links; give one per link");
  // One angle, one link: no plural.
  LabSettings one;
  ASSERT_FALSE(parseLabAddress("tilt=0.1", one, error));
  EXPECT_EQ(error, "tilt: 1 angle for 3 links; give one per link");
  LabSettings single;
  ASSERT_FALSE(parseLabAddress("links=1&tilt=0.1,0.2", single, error));
  EXPECT_EQ(error, "tilt: 2 angles for 1 link; give one per link");
  LabSettings t;
  EXPECT_TRUE(parseLabAddress("links=2&tilt=0.1,0.2", t, error));
}

TEST(LabSettings, AddressCarriesTheSameNames) {
  LabSettings s;
  std::string error;
  ASSERT_TRUE(parseLabAddress("links=3&a=0.05&w=60&c=0.2", s, error)) << error;
  EXPECT_EQ(s.links, 3);
  EXPECT_EQ(s.a, 0.05);
  EXPECT_EQ(s.w, 60);
  EXPECT_EQ(s.c, 0.2);
  LabSettings empty;
  EXPECT_TRUE(parseLabAddress("", empty, error));
  for (const char* bad : {"links", "=3", "a=1&&w=2", "x=1", "links=9", "a=0.1=2"}) {
    LabSettings b;
    EXPECT_FALSE(parseLabAddress(bad, b, error)) << bad;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  // A name given twice is refused as the tools refuse an option given twice, even with the same
  // value.
  const struct {
    const char* address;
    const char* error;
  } twice[] = {{"a=1&a=2", "a: given twice"},
               {"links=2&w=60&links=2", "links: given twice"},
               {"tilt=0,0,0&spin=0,0,0&tilt=1,1,1", "tilt: given twice"},
               {"scene=3&scene=4", "scene: given twice"}};
  for (const auto& t : twice) {
    LabSettings b;
    EXPECT_FALSE(parseLabAddress(t.address, b, error)) << t.address;
    EXPECT_EQ(error, t.error);
  }
}

TEST(LabSettings, DefaultsAreSceneThreesVibrationWithASmallTiltAtRest) {
  const LabStart start = resolveLabStart(LabSettings{});
  const Scene& three = sceneTable[3];
  EXPECT_EQ(start.params.links, 3);
  EXPECT_EQ(start.params.a, three.a);
  EXPECT_EQ(start.params.w, three.w);
  EXPECT_EQ(start.params.c, three.c);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(start.state.theta(i), defaultTilt);
    EXPECT_EQ(start.state.omega(i), 0);
  }
  EXPECT_EQ(start.state.t(), 0);
}

TEST(LabSettings, SceneFirstThenTheOtherValues) {
  LabSettings s;
  std::string error;
  ASSERT_TRUE(parseLabAddress("w=50&scene=6&tilt=0.1,0.2,0.3", s, error));
  const LabStart start = resolveLabStart(s);
  EXPECT_EQ(start.params.w, 50);
  EXPECT_EQ(start.params.a, sceneTable[6].a);
  EXPECT_EQ(start.state.theta(1), 0.2);
  EXPECT_EQ(start.state.omega(2), (*sceneTable[6].velocities)[2]);
  EXPECT_EQ(start.tilt[2], 0.3);
}

// The compare view's second tower: a still pivot at the first's w unless a2 and w2 say
// otherwise, the first's w taken after a scene and a w given; its ends as a's and w's.
TEST(LabSettings, CompareTakesItsSecondTowersAAndW) {
  struct Case {
    const char* address;
    bool on;
    double a2, w2;
    bool w2Own;
  };
  const Case cases[] = {
      {"", false, 0, 70, false},
      {"compare=1", true, 0, 70, false},
      {"compare=0&a2=0.02", false, 0.02, 70, false},
      {"scene=8&compare=1", true, 0, 40, false},
      {"scene=8&w=90&compare=1", true, 0, 90, false},
      {"compare=1&a2=1&w2=1000", true, 1, 1000, true},
      {"compare=1&w2=0", true, 0, 0, true},
  };
  for (const Case& c : cases) {
    LabSettings s;
    std::string error;
    ASSERT_TRUE(parseLabAddress(c.address, s, error)) << error;
    const LabStart start = resolveLabStart(s);
    EXPECT_EQ(start.compare, c.on) << c.address;
    EXPECT_EQ(start.a2, c.a2) << c.address;
    EXPECT_EQ(start.w2, c.w2) << c.address;
    EXPECT_EQ(start.w2Own, c.w2Own) << c.address;
  }
}

// The tower panel's scene line is the start's only while the start is the scene's own.
TEST(LabSettings, TheSceneLineOnlyForTheScenesOwnStart) {
  const std::pair<const char*, int> cases[] = {
      {"", -1},
      {"scene=8", 8},
      {"links=5&scene=2", 2},
      {"scene=8&a=0.06&w=40&c=0.2&tilt=0.06,-0.1,0.04", 8},
      {"scene=8&a=0.07", -1},
      {"scene=3&tilt=0.1,0,0", -1},
      {"scene=3&spin=1,-2,1", 3},
      {"scene=3&spin=1,-2,2", -1},
  };
  for (const auto& [address, scene] : cases) {
    LabSettings s;
    std::string error;
    ASSERT_TRUE(parseLabAddress(address, s, error)) << error;
    EXPECT_EQ(resolveLabStart(s).scene, scene) << address;
  }
}

// A spin sets the start's angular velocities, over a scene's or from rest, and leaves the angles
// alone.
TEST(LabSettings, SpinSetsTheStartingSpeeds) {
  LabSettings s;
  std::string error;
  ASSERT_TRUE(parseLabAddress("scene=5&spin=0.5,-1,2", s, error)) << error;
  LabSettings scene5;
  scene5.scene = 5;
  LabStart start = resolveLabStart(s);
  EXPECT_EQ(start.state.theta(0), resolveLabStart(scene5).state.theta(0));
  EXPECT_EQ(start.state.omega(0), 0.5);
  EXPECT_EQ(start.state.omega(2), 2);

  LabSettings rest;
  ASSERT_TRUE(parseLabAddress("links=2&spin=0,-3", rest, error)) << error;
  start = resolveLabStart(rest);
  EXPECT_EQ(start.state.theta(1), defaultTilt);
  EXPECT_EQ(start.state.omega(1), -3);
  EXPECT_EQ(start.state.t(), 0);

  LabSettings mismatch;
  EXPECT_FALSE(parseLabAddress("spin=1,2", mismatch, error));
  EXPECT_EQ(error, "spin: 2 angular velocities for 3 links; give one per link");
  LabSettings one;
  EXPECT_FALSE(parseLabAddress("links=2&spin=1", one, error));
  EXPECT_EQ(error, "spin: 1 angular velocity for 2 links; give one per link");
}

// Loading a scene stores its row: what the row leaves out is upright and at rest, as the
// presentation has it then; links beyond three start upright and still.
TEST(LabSettings, LoadingSceneKEqualsItsRow) {
  for (int links : {3, 1, 5}) {
    for (int k = 0; k < sceneCount; ++k) {
      const Scene& row = sceneTable[static_cast<std::size_t>(k)];
      ChainParams p;
      p.links = links;
      ChainState s;
      s.theta(0) = 9;
      s.omega(4) = 9;
      s.t() = 9;
      loadLabScene(k, p, s);
      EXPECT_EQ(p.a, row.a);
      EXPECT_EQ(p.w, row.w);
      EXPECT_EQ(p.c, row.c);
      EXPECT_EQ(s.t(), 0);
      for (int i = 0; i < maxLinks; ++i) {
        const bool fromRow = i < 3 && i < links;
        const auto slot = static_cast<std::size_t>(i);
        EXPECT_EQ(s.theta(i), fromRow && row.angles ? (*row.angles)[slot] : 0) << k << " " << i;
        EXPECT_EQ(s.omega(i), fromRow && row.velocities ? (*row.velocities)[slot] : 0);
      }
    }
  }
}

}  // namespace
}  // namespace pendulums::test
