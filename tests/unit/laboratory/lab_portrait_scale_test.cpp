// The portrait's scale: automatic from the trail or fixed by the f key, the address and the
// options, and the labels of the portrait and the trace within their room at every scale.

#include "laboratory/lab_portrait_scale.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "laboratory/lab_address.h"
#include "laboratory/lab_layout.h"
#include "laboratory/lab_settings.h"
#include "laboratory/lab_view.h"
#include "screen/code_page_437.h"
#include "screen/utf8.h"
#include "tests/unit/laboratory/lab_run.h"
#include "words/catalogue.h"

namespace pendulums::test {
namespace {

namespace L = lab_layout;

// Each case asks the same value against both limits, since the angle's range ends at 4 and the
// angular velocity's at 64: 8 is refused for the first and taken for the second, while 1/128 lies
// below both.
TEST(LabPortraitScale, HalfRangesArePowersOfTwoWrittenAsTheScreenShowsThem) {
  struct Case {
    double v;
    bool angle, angularVelocity;
    const char* text;
  };
  const Case cases[] = {
      {1.0 / 64, true, true, "1/64"}, {0.125, true, true, "1/8"},
      {1, true, true, "1"},           {4, true, true, "4"},
      {8, false, true, "8"},          {64, false, true, "64"},
      {128, false, false, "128"},     {1.0 / 128, false, false, "1/128"},
      {0.3, false, false, nullptr},   {3, false, false, nullptr},
      {0, false, false, nullptr},     {-0.5, false, false, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isPortraitHalfRange(c.v, LabPortraitScale::angleMost), c.angle) << c.v;
    EXPECT_EQ(isPortraitHalfRange(c.v, LabPortraitScale::angularVelocityMost), c.angularVelocity)
        << c.v;
    // A null text marks the values that are no power of two. 128 and 1/128 are still written out,
    // though both ranges refuse them.
    if (c.text == nullptr) continue;
    char text[16];
    writeHalfRange(c.v, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
  // The half range is the smallest power of two that holds the value, kept within its ends: 0.1
  // goes up to 0.125, 0.125 stays as it is, 0 gives the least, 1/64, and 30 is cut to the 4 passed
  // in.
  EXPECT_EQ(portraitHalfRangeFor(0, 4), 1.0 / 64);
  EXPECT_EQ(portraitHalfRangeFor(0.1, 4), 0.125);
  EXPECT_EQ(portraitHalfRangeFor(0.125, 4), 0.125);
  EXPECT_EQ(portraitHalfRangeFor(3.2, 4), 4);
  EXPECT_EQ(portraitHalfRangeFor(30, 4), 4);
  EXPECT_EQ(portraitHalfRangeFor(1e9, 64), 64);
}

TEST(LabPortraitScale, TheSettingTakesAPairOfHalfRangesAndRefusesTheRest) {
  struct Good {
    const char* text;
    double angle, angularVelocity;
  };
  // Decimals and fractions may be mixed in one pair. Powers of two are exact in a double, so the
  // values are compared for equality.
  for (const Good& g : {Good{"0.125,0.25", 0.125, 0.25}, Good{"1/8,1/4", 0.125, 0.25},
                        Good{"4,64", 4, 64}, Good{"1/64,0.015625", 1.0 / 64, 1.0 / 64}}) {
    // Both names set the same pair.
    for (const char* name : {"scale", "portrait"}) {
      LabSettings s;
      std::string error;
      ASSERT_TRUE(setLabValue(s, name, g.text, error)) << g.text << ": " << error;
      EXPECT_TRUE(s.portraitScale.fixed);
      EXPECT_EQ(s.portraitScale.angle, g.angle) << g.text;
      EXPECT_EQ(s.portraitScale.angularVelocity, g.angularVelocity) << g.text;
    }
  }
  // The order of the pair matters: 8 is refused as an angle though it would do as an angular
  // velocity. 2/8 is refused too, though it equals the 1/4 accepted above.
  for (const char* bad : {"0.3,1", "8,1", "1,128", "1/128,1", "1,", ",1", "1", "", "a,b", "1/0,1",
                          "-1,1", "2/8,1", "1,1,1", "1/,1", " 1,1", "inf,1"}) {
    LabSettings s;
    std::string error;
    EXPECT_FALSE(setLabValue(s, "scale", bad, error)) << bad;
    // A refused pair leaves the scale automatic.
    EXPECT_FALSE(s.portraitScale.fixed) << bad;
    // Searching backwards from position 0 can match only at the start, so the message must open
    // with the setting's name.
    EXPECT_EQ(error.rfind("scale: ", 0), 0u) << error;
    EXPECT_NE(error.find(words().lab.notPortraitScale), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// The address writes a fixed scale back, and only a fixed one; it reads back the same.
TEST(LabPortraitScale, TheAddressCarriesAFixedScale) {
  ChainParams p;
  p.a = 0.04;
  p.w = 70;
  ChainState start;
  // The rods all start at the default tilt, and the expected address holds no angles.
  for (int i = 0; i < 3; ++i) start.theta(i) = defaultTilt;
  char text[256];
  writeLabAddress(p, start, text, sizeof text);
  EXPECT_STREQ(text, "links=3&a=0.04&w=70&c=0.2");
  LabPortraitScale fixed;
  fixed.fixed = true;
  fixed.angle = 0.0625;
  fixed.angularVelocity = 32;
  LabAddressExtras withScale;
  withScale.portrait = fixed;
  writeLabAddress(p, start, text, sizeof text, withScale);
  EXPECT_STREQ(text, "links=3&a=0.04&w=70&c=0.2&scale=0.0625,32");
  LabSettings s;
  std::string error;
  ASSERT_TRUE(parseLabAddress(text, s, error)) << error;
  const LabStart back = resolveLabStart(s);
  EXPECT_TRUE(back.portraitScale.fixed);
  EXPECT_EQ(back.portraitScale.angle, 0.0625);
  EXPECT_EQ(back.portraitScale.angularVelocity, 32);
  // The full text has 41 characters and needs 42 bytes with its terminator. The part before the
  // scale, 25 characters, would fit in 40, so the 0 shows that the address isn't shortened by
  // dropping the scale.
  EXPECT_EQ(writeLabAddress(p, start, text, 40, withScale),
            0u);  // too small: nothing at all
}

// f fixes the scale the portrait shows at that moment; knocks then take the rod past it and the
// scale stays, until f lets it follow the trail again.
TEST(LabPortraitScale, TheKeyFixesTheScaleShownAndFreesItAgain) {
  struct Peek : LabObserver {
    // Set once the laboratory exists, as its constructor already takes the observer; it must be
    // set before run(), because afterRefresh reads through it.
    const Laboratory* lab = nullptr;
    std::vector<LabPortraitScale> chosen, automatic;
    void afterRefresh(const LabState& s) override {
      chosen.push_back(s.portraitScale);
      automatic.push_back(lab->portrait().automaticScale());
    }
  };
  // Index i in the records is the refresh of key i: the first f is 60, the knocks are 66 to 68,
  // the second f is 99 and the last blank 100.
  const std::string keys =
      std::string(60, '_') + "f" + std::string(5, '_') + "]]]" + std::string(30, '_') + "f_";
  Peek peek;
  HeadlessHost host(LabRun::withEscape(LabRun::script(keys)));
  Screen screen(host);
  auto lab = std::make_unique<Laboratory>(screen, resolveLabStart(LabSettings{}), &peek);
  peek.lab = lab.get();
  lab->run();
  // The Escape added at the end leaves no record, so the sizes match the keys alone.
  ASSERT_EQ(peek.chosen.size(), keys.size());
  EXPECT_FALSE(peek.chosen[59].fixed);
  const LabPortraitScale fixed = peek.chosen[60];
  EXPECT_TRUE(fixed.fixed);
  // The automatic scale of the same refresh is the one that f must have fixed.
  EXPECT_EQ(fixed.angle, peek.automatic[60].angle);
  EXPECT_EQ(fixed.angularVelocity, peek.automatic[60].angularVelocity);
  // The refresh just before the second f, 98 of 101.
  const std::size_t lastFixed = keys.size() - 3;
  // Without this the loop below would prove little: the automatic scale must really have grown
  // past the fixed one.
  EXPECT_GT(peek.automatic[lastFixed].angularVelocity, fixed.angularVelocity);
  for (std::size_t i = 60; i <= lastFixed; ++i) {
    EXPECT_TRUE(peek.chosen[i].fixed) << i;
    EXPECT_EQ(peek.chosen[i].angle, fixed.angle) << i;
    EXPECT_EQ(peek.chosen[i].angularVelocity, fixed.angularVelocity) << i;
  }
  EXPECT_FALSE(peek.chosen[keys.size() - 2].fixed);
  EXPECT_FALSE(peek.chosen.back().fixed);
}

// A fixed scale from the settings holds from the first refresh, whatever the tower does.
TEST(LabPortraitScale, AFixedScaleFromTheSettingsHoldsFromTheStart) {
  LabSettings settings;
  std::string error;
  ASSERT_TRUE(setLabValue(settings, "portrait", "4,64", error)) << error;
  LabRun run(settings, "__]]__");
  run.run();
  const LabState& s = run.lab->state();
  EXPECT_TRUE(s.portraitScale.fixed);
  EXPECT_EQ(s.portraitScale.angle, 4);
  EXPECT_EQ(s.portraitScale.angularVelocity, 64);
  // The trail alone would give less than 64, so the 64 above comes from the setting.
  EXPECT_LT(run.lab->portrait().automaticScale().angularVelocity, 64);
}

// Every title and scale line ends by column 57 at every scale the portrait and the trace can
// show, the portrait's across line short of the trace's, and the trace's title with five rods.
TEST(LabPortraitScale, TheLabelsFitTheirRoomAtEveryScale) {
  // With the title at column 10 and the trace's scale at 20, this gives 9 cells, columns 10 to 18,
  // and 19 stays empty.
  const int across = L::traceScaleColumn - 1 - L::portraitTitleColumn;  // a cell between them
  const int toTheEnd = L::labelsLastColumn + 1 - L::portraitTitleColumn;
  for (int rod = 0; rod < maxLinks; ++rod) {
    // Doubling is exact, so the loop meets each half range and reaches the largest itself.
    for (double a = LabPortraitScale::least; a <= LabPortraitScale::angleMost; a *= 2) {
      for (double w = LabPortraitScale::least; w <= LabPortraitScale::angularVelocityMost; w *= 2) {
        for (const bool fixed : {false, true}) {
          LabPortraitLabels labels;
          formatLabPortraitLabels(rod, LabPortraitScale{fixed, a, w}, labels);
          EXPECT_LE(cellsOf(labels.title), L::traceLabelColumn - 1 - L::portraitTitleColumn)
              << labels.title;
          // cellsOf gives -1 for a character with no glyph, so this refuses both an empty line and
          // one that can't be drawn.
          EXPECT_GT(cellsOf(labels.across), 0);
          EXPECT_LE(cellsOf(labels.across), across) << labels.across;
          EXPECT_GT(cellsOf(labels.up), 0);
          EXPECT_LE(cellsOf(labels.up), toTheEnd) << labels.up;
        }
      }
    }
  }
  for (double s = 0.25; s <= 4; s *= 2) {
    char line[32];
    formatLabTraceScale(s, line, sizeof line);
    EXPECT_GT(cellsOf(line), 0);
    EXPECT_LE(cellsOf(line), L::labelsLastColumn + 1 - L::traceScaleColumn) << line;
  }
  // The title's words, one more cell, and a cell for each of the most rods.
  const int title = cellsOf(words().lab.traceTitle) + 1 + maxLinks;
  // A line of n cells that starts at column k ends at k + n - 1.
  EXPECT_LE(L::traceLabelColumn + title - 1, L::labelsLastColumn);
}

}  // namespace
}  // namespace pendulums::test
