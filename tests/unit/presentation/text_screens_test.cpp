// Every text screen as the user sees it: each captured at its key wait during a real run and
// compared, pixel for pixel, with the start-up picture plus the expected lines printed by the
// cell rule from the font table.

#include "presentation/text_screens.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "tests/support/pictures.h"
#include "tests/support/scripted_run.h"

namespace pendulums::test {
namespace {

// Checks the story's text screens in three ways: as pictures caught during a run, as strings read
// from the program's tables, and as cell positions against the viewport. The expected texts are
// written out here a second time as Line values, so a change to a screen has to be made in both
// places. For the pictures, the run is captured into a map by phase and index, and each entry is
// compared with a picture built from the expected lines. Line holds no column, because the checks
// take column 10 for granted or test for it.
struct Line {
  int row, colour;
  std::string text;
};
using Lines = std::vector<Line>;

const Lines titleLines = {
    {5, 7, "*****************"},
    {6, 14, "Quandelorvinshire"},
    {7, 7, "*****************"},
    {8, 7, "by"},
    {10, 11, "Merrow Quaile"},
    {14, 7, "Software for Chapter Fifteen:"},
    {16, 13, "The Upturned Tower of Pendulums"},
};

// Panels: light grey from row 10 down.
const std::vector<std::vector<std::string>> panels = {
    {"Three pendulum rods are linked together,", "and one of them is attached to a pivot..."},
    {"The pendulums can, in principle,", "be turned upside-down and balanced",
     "on top of one another, provided", "they are EXACTLY vertical....."},
    {"But they are hopelessly UNSTABLE", "in this position. The smallest",
     "disturbance will cause them to", "collapse....."},
    {"Yet, according to the theorem on", "page 152, they can be stabilised",
     "in the upside-down state if the", "pivot is vibrated up and down very",
     "rapidly and by a small amount...."},
    {"The pivot vibrations are so small and rapid", "that it may be difficult to see them clearly",
     "in the animation. Here is the previous", "sequence, greatly slowed down..."},
    {"The vibrated pendulums can withstand", "quite large disturbances, and still",
     "wobble back, gradually, to the", "upside-down state....."},
    {"Here is another example...."},
    {"Inevitably, however, a large enough", "disturbance will make them fall over....."},
    {"In some circumstances, the pendulums can", "avoid falling over in a different way,",
     "by performing a curious dance around", "the upside-down state..."},
    {"Here is the same dancing again,", "in slow motion....."},
};

// The second row of stars is one shorter than the first, and the year is spelled with two letters
// O. Both belong to the expected text and are checked again on their own further down.
const Lines closing1 = {
    {5, 7, "This software was designed to"},
    {6, 7, "illustrate Chapter 15 of"},
    {8, 7, "*****************"},
    {9, 14, "Quandelorvinshire"},
    {10, 7, "****************"},
    {11, 7, "by"},
    {13, 11, "Merrow Quaile 2OO2"},
};

const Lines closing2 = {
    {10, 7, "A slightly more technical account"},
    {11, 7, "can be found in Chapter 12 of"},
    {13, 11, "Maxims of Moving Lines"},
    {14, 3, "by Merrow Quaile 1997"},
};

// Rows count up from 10 in the order of the strings, so the five lines of panel 3 take rows 10 to
// 14.
Lines panelLines(int k) {
  Lines lines;
  int row = 10;
  for (const std::string& t : panels[static_cast<std::size_t>(k)]) lines.push_back({row++, 7, t});
  return lines;
}

// The column is checked here because the result has no place for it; a wrong one is reported, but
// the line is still kept.
Lines linesOf(TextScreen screen) {
  Lines lines;
  for (const TextLine& l : screen) {
    EXPECT_EQ(l.column, 10) << l.text;
    lines.push_back({l.row, l.colour, l.text});
  }
  return lines;
}

// Each call draws on a fresh start-up picture, so anything a screen leaves behind outside its own
// lines shows up as a difference.
std::unique_ptr<Raster> pictureOf(const Lines& lines) {
  auto r = startUpPicture();
  for (const Line& l : lines) renderText(*r, l.row, 10, l.colour, l.text);
  return r;
}

// The raster at the first poll of every text screen's key wait, in one run on idle keys.
std::map<std::pair<Phase, int>, Raster> capturedScreens() {
  std::map<std::pair<Phase, int>, Raster> captured;
  auto run = std::make_unique<ScriptedRun>(std::vector<Item>{});
  // A negative index means that no capture is due, so refreshes before the first phase change are
  // passed over.
  std::pair<Phase, int> pending{Phase::starting, -1};
  // This only notes the phase. The picture has to wait for the next refresh, when the screen's
  // text has been drawn.
  run->watcher.onPhase = [&](const RunState& r) { pending = {r.phase, r.phaseIndex}; };
  run->host.onEachRefresh = [&](const Raster& raster) {
    if (pending.second < 0) return;
    if (pending.first == Phase::title || pending.first == Phase::panel ||
        pending.first == Phase::closing) {
      captured[pending] = raster;
    }
    // Cleared for phases of other kinds too, so that only the first refresh after a phase change
    // can be captured.
    pending.second = -1;
  };
  run->run();
  return captured;
}

TEST(TextScreens, EachScreenShowsExactlyItsLines) {
  const auto captured = capturedScreens();
  // One title, ten panels and three closing screens make 14. Stopping here on a wrong count comes
  // before the lookups below, where at() throws for a missing key. Panels are keyed from 0,
  // closing screens from 1.
  ASSERT_EQ(captured.size(), 1u + 10 + 3);

  EXPECT_TRUE(samePicture(captured.at({Phase::title, 0}), *pictureOf(titleLines))) << "title";
  for (int k = 0; k < 10; ++k) {
    EXPECT_TRUE(samePicture(captured.at({Phase::panel, k}), *pictureOf(panelLines(k))))
        << "panel " << k;
  }
  EXPECT_TRUE(samePicture(captured.at({Phase::closing, 1}), *pictureOf(closing1)));
  EXPECT_TRUE(samePicture(captured.at({Phase::closing, 2}), *pictureOf(closing2)));

  // The closing notice's wording is ours; it is one light-green line at row 10, column 10.
  const Lines notice = linesOf(closingScreen(3));
  ASSERT_EQ(notice.size(), 1u);
  EXPECT_EQ(notice[0].row, 10);
  EXPECT_EQ(notice[0].colour, 10);
  EXPECT_FALSE(notice[0].text.empty());
  EXPECT_TRUE(samePicture(captured.at({Phase::closing, 3}), *pictureOf(notice)));
}

TEST(TextScreens, TablesHoldTheExactTexts) {
  // The same texts compared as strings, so that a wrong character names itself.
  auto same = [](const Lines& a, const Lines& b, const std::string& what) {
    // Inside a lambda this leaves only the lambda, so the other screens are still compared. It
    // also keeps b[i] within range in the loop.
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].row, b[i].row) << what << " line " << i;
      EXPECT_EQ(a[i].colour, b[i].colour) << what << " line " << i;
      EXPECT_EQ(a[i].text, b[i].text) << what << " line " << i;
    }
  };
  same(linesOf(titleScreen()), titleLines, "title");
  for (int k = 0; k < 10; ++k) same(linesOf(panel(k)), panelLines(k), "panel " + std::to_string(k));
  same(linesOf(closingScreen(1)), closing1, "closing 1");
  same(linesOf(closingScreen(2)), closing2, "closing 2");

  // Gives the length of a string made of stars alone and 0 for one with any other character, so a
  // stray character fails the count as well.
  auto stars = [](const std::string& s) {
    return s.find_first_not_of('*') == std::string::npos ? s.size() : 0;
  };
  EXPECT_EQ(stars(titleScreen()[0].text), 17u);
  EXPECT_EQ(stars(titleScreen()[2].text), 17u);
  EXPECT_EQ(stars(closingScreen(1)[2].text), 17u);
  EXPECT_EQ(stars(closingScreen(1)[4].text), 16u);
  EXPECT_NE(std::strstr(closingScreen(1)[6].text, "2OO2"), nullptr);  // letters O
  EXPECT_NE(std::strstr(closingScreen(2)[3].text, "1997"), nullptr);  // digits
  const std::size_t panelLineCounts[] = {2, 4, 4, 5, 4, 4, 1, 2, 4, 2};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(panel(k).size(), panelLineCounts[k]) << k;
}

TEST(TextScreens, AllTextLiesInsideTheViewport) {
  std::vector<TextScreen> screens{titleScreen(), closingScreen(1), closingScreen(2),
                                  closingScreen(3)};
  for (int k = 0; k < 10; ++k) screens.push_back(panel(k));
  for (TextScreen screen : screens) {
    std::vector<int> rows;
    for (const TextLine& l : screen) {
      // The column of the last character: a text of 44 characters from column 10 ends at 10 + 44 -
      // 1 = 53, the limit below.
      const int last = l.column + static_cast<int>(std::strlen(l.text)) - 1;
      EXPECT_GE(l.row, 5) << l.text;
      EXPECT_LE(l.row, 16) << l.text;
      EXPECT_EQ(l.column, 10) << l.text;
      EXPECT_LE(last, 53) << l.text;
      // The cells in pixels: wholly inside the viewport.
      EXPECT_GE(8 * (l.column - 1), vpLeft);
      EXPECT_LE(8 * last - 1, vpRight);
      EXPECT_GE(14 * (l.row - 1), vpTop);
      EXPECT_LE(14 * l.row - 1, vpBottom);
      for (const char* c = l.text; *c != 0; ++c) EXPECT_TRUE(*c >= 32 && *c <= 126) << l.text;
      rows.push_back(l.row);
    }
    // Sorting brings equal rows together, which adjacent_find needs to see them.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end()) << "two lines share a row";
  }
}

}  // namespace
}  // namespace pendulums::test
