// Every screen in every language: each text a screen prints lies within the room that screen
// gives it (screen/text_rooms.h), and the font draws every character of it. A translation that
// runs past its room, or uses a character the font lacks, fails here with the language, the text
// and the room named.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "laboratory/lab_help.h"
#include "laboratory/lab_settings.h"
#include "laboratory/lab_state.h"
#include "laboratory/lab_view.h"
#include "presentation/text_screens.h"
#include "screen/font.h"
#include "screen/screen.h"
#include "screen/text_rooms.h"
#include "screen/utf8.h"
#include "tests/unit/laboratory/lab_run.h"
#include "words/language.h"

namespace pendulums::test {
namespace {

// What a text breaks, or "" where it fits and every character has a glyph.
std::string faultOf(const std::string& text, int column, const TextRoom& room) {
  std::ostringstream out;
  const int cells = cellsOf(text);
  if (column < room.firstColumn || column + cells - 1 > room.lastColumn) {
    out << "takes columns " << column << " to " << column + cells - 1;
  }
  for (std::string_view rest(text); !rest.empty();) {
    const std::uint32_t cp = nextCodePoint(rest);
    if (hasGlyph(cp)) continue;
    if (!out.str().empty()) out << "; ";
    out << "has no glyph for U+" << std::hex << std::uppercase << cp << std::dec;
    break;
  }
  return out.str();
}

// Listens to every text printed while it lives, and fails once for each text that breaks its
// room, naming the language.
class RoomWatch {
 public:
  explicit RoomWatch(Language language) : language_(language) {
    chooseLanguage(language);
    listenToTextRooms(&RoomWatch::heard, this);
  }
  ~RoomWatch() {
    listenToTextRooms(nullptr, nullptr);
    chooseLanguage(Language::english);
  }
  RoomWatch(const RoomWatch&) = delete;
  RoomWatch& operator=(const RoomWatch&) = delete;

  int texts() const { return texts_; }
  void setCase(std::string name) { case_ = std::move(name); }

 private:
  static void heard(void* self, const char* text, int column, const TextRoom& room) {
    static_cast<RoomWatch*>(self)->hear(text, column, room);
  }
  void hear(const char* text, int column, const TextRoom& room) {
    ++texts_;
    const std::string fault = faultOf(text, column, room);
    if (fault.empty()) return;
    const std::string key = std::string(room.what) + text;
    for (const std::string& reported : reported_) {
      if (reported == key) return;
    }
    reported_.push_back(key);
    ADD_FAILURE() << codeOf(language_) << ", " << case_ << ": the " << room.what << " on row "
                  << room.row << ", columns " << room.firstColumn << " to " << room.lastColumn
                  << ": \"" << text << "\" " << fault;
  }

  Language language_;
  std::string case_;
  int texts_ = 0;
  std::vector<std::string> reported_;
};

LabSettings settingsOf(const char* address) {
  LabSettings settings;
  std::string error;
  EXPECT_TRUE(parseLabAddress(address, settings, error)) << address << ": " << error;
  return settings;
}

void presentationScreens() {
  HeadlessHost host;
  Screen screen(host);
  screen.setMode();
  printScreen(screen, titleScreen());
  for (int k = 0; k < Catalogue::panelCount; ++k) printScreen(screen, panel(k));
  for (int n = 1; n <= 3; ++n) printScreen(screen, closingScreen(n));
}

void breakPrompt() {
  HeadlessHost host({HeadlessHost::interrupt()});
  Screen screen(host);
  screen.setMode();
  for (int i = 0; i < 400 && !screen.ended(); ++i) screen.pollKey();
}

// The laboratory's readout at states no key need reach in a test's time: a late t, a loss, a
// pause at a stop time, and each kind of verdict.
void readoutExtremes() {
  HeadlessHost host;
  Screen screen(host);
  screen.setMode();
  for (const char* address :
       {"links=1&a=0&w=0&c=0&length=1", "links=5&a=1&w=1000&c=10&length=500"}) {
    LabState lab = makeLabState(resolveLabStart(settingsOf(address)));
    lab.state.v[ChainState::timeSlot] = 987654.321;
    for (const double m : {0.5, 12345.678, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
      lab.verdict.maxModulus = m;
      lab.verdict.stable = m < 1;
      for (const int level : {LabState::slowestLevel, LabState::fastestLevel}) {
        lab.speedLevel = level;
        lab.paused = false;
        lab.lostAt = 987654.321;
        drawLabReadout(screen, lab);
        lab.lostAt = -1;
        lab.paused = true;
        drawLabReadout(screen, lab);
        lab.stoppedAtTime = true;
        lab.stopAt = 1e6;
        drawLabReadout(screen, lab);
        lab.stoppedAtTime = false;
      }
    }
  }
}

// The laboratory run as a user runs it: settings from the address, then keys.
void labRun(const char* address, const std::string& keys) {
  LabRun run(settingsOf(address), keys);
  run.run();
}

void laboratoryScreens(RoomWatch& watch) {
  // The extremes of every setting the keys reach, in one tower and in two, running and paused,
  // at the slowest and fastest pace, the portrait's scale fixed.
  for (const char* address :
       {"links=1&a=0&w=0&c=0&length=1", "links=5&a=1&w=1000&c=10&length=500",
        "links=1&a=1&w=0&c=10&length=500", "links=5&a=0&w=1000&c=0&length=1",
        "links=5&a=1&w=1000&compare=1&a2=1&w2=1000", "links=1&a=0&w=0&compare=1&a2=0&w2=0"}) {
    for (const char* keys : {"__", " _", "----__", "++++__f_"}) {
      watch.setCase(std::string(address) + " keys '" + keys + "'");
      labRun(address, keys);
    }
  }
  // Every scene's line, for the show's three rods and for others.
  for (int k = 0; k < 10; ++k) {
    for (const int links : {3, 5}) {
      const std::string address = "scene=" + std::to_string(k) + "&links=" + std::to_string(links);
      watch.setCase(address);
      labRun(address.c_str(), "_");
    }
  }
  // The key band while the window records, at its longest.
  watch.setCase("recording");
  {
    LabRun run(settingsOf(""), "__");
    run.lab->showRecording(119.9);
    run.run();
  }
  // Every page of the help.
  watch.setCase("the help");
  labRun("", std::string(static_cast<std::size_t>(labHelpPageCount()), '?') + "_");
  watch.setCase("the readout's extremes");
  readoutExtremes();
}

TEST(WordsFit, EveryScreenInEveryLanguageFitsItsRooms) {
  for (const Language language : languages) {
    RoomWatch watch(language);
    watch.setCase("the presentation's text screens");
    presentationScreens();
    watch.setCase("the break prompt");
    breakPrompt();
    laboratoryScreens(watch);
    EXPECT_GT(watch.texts(), 0) << codeOf(language) << ": no text was heard";
  }
}

// The fit is checked, not assumed: a line one column too long is named with its room.
TEST(WordsFit, ALineTooLongOrAMissingGlyphIsNamed) {
  const TextRoom room{13, 58, 79, "readout"};
  EXPECT_EQ(faultOf("running", 58, room), "");
  EXPECT_EQ(faultOf(std::string(22, 'x'), 58, room), "");
  EXPECT_EQ(faultOf(std::string(23, 'x'), 58, room), "takes columns 58 to 80");
  // Characters, not bytes: 22 Cyrillic letters fit where 44 bytes would not.
  std::string cyrillic;
  for (int i = 0; i < 22; ++i) cyrillic += "\u0436";
  EXPECT_EQ(faultOf(cyrillic, 58, room), "");
  EXPECT_EQ(faultOf("a\u20ACb", 58, room), "has no glyph for U+20AC");
  EXPECT_EQ(faultOf("ab", 57, room), "takes columns 57 to 58");
}

}  // namespace
}  // namespace pendulums::test
