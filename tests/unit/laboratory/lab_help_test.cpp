// The help's pages: every page fits the help box, the keys turn them as each page says, and
// the keys' page holds every row of the key table.

#include "laboratory/lab_help.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "laboratory/lab_key_table.h"
#include "laboratory/lab_layout.h"
#include "screen/code_page_437.h"
#include "screen/utf8.h"
#include "tests/unit/laboratory/lab_run.h"

namespace pendulums::test {
namespace {

namespace L = lab_layout;

constexpr int helpWidth = 76;

TEST(LabHelp, EveryPageFitsTheHelpBox) {
  // The title, the lines and the turning line fill the box's rows exactly, inside its frame.
  EXPECT_EQ(L::helpTitleRow, L::help.top / 14 + 1);
  EXPECT_EQ(L::helpTitleRow + 1 + labHelpRows, (L::help.bottom + 1) / 14);
  EXPECT_EQ(L::helpColumn - 1 + helpWidth, (L::help.right + 1) / 8);

  const int pages = labHelpPageCount();
  ASSERT_GE(pages, 3);
  for (int page = 0; page < pages; ++page) {
    const std::string title = labHelpPageTitle(page).text;
    EXPECT_GT(cellsOf(title), 0) << page;
    EXPECT_LE(cellsOf(title), helpWidth) << title;
    const int lines = labHelpPageLineCount(page);
    EXPECT_GT(lines, 0) << page;
    EXPECT_LE(lines, labHelpRows) << page;
    for (int i = 0; i < lines; ++i) {
      const std::string line = labHelpPageLine(page, i).text;
      EXPECT_GE(cellsOf(line), 0) << page << ": " << line;
      EXPECT_LE(cellsOf(line), helpWidth) << page << ": " << line;
    }
    EXPECT_STREQ(labHelpPageLine(page, lines).text, "");
    const std::string footer = labHelpPageFooter(page).text;
    EXPECT_LE(cellsOf(footer), helpWidth) << footer;
    const std::string number =
        "page " + std::to_string(page + 1) + " of " + std::to_string(pages) + ":";
    EXPECT_EQ(footer.rfind(number, 0), 0u) << footer;
  }
  EXPECT_STREQ(labHelpPageTitle(0).text, words().keys.labHelpTitle);
  EXPECT_STREQ(labHelpPageTitle(pages - 1).text, words().keys.labHelpWhyTitle);
}

// The keys' pages hold the keys' help after its title, line for line: `pendulums --help` and
// the help tell the same.
TEST(LabHelp, TheKeysPagesAreTheKeysHelp) {
  std::vector<std::string> paged;
  for (int page = 0; page < labHelpPageCount(); ++page) {
    if (std::string_view(labHelpPageTitle(page).text) != words().keys.labHelpTitle) break;
    for (int i = 0; i < labHelpPageLineCount(page); ++i) {
      paged.emplace_back(labHelpPageLine(page, i).text);
    }
  }
  ASSERT_EQ(static_cast<int>(paged.size()), labHelpLineCount() - 1);
  for (int i = 1; i < labHelpLineCount(); ++i) {
    EXPECT_EQ(paged[static_cast<std::size_t>(i - 1)], labHelpLine(i).text);
  }
}

TEST(LabHelp, KeysTurnThePagesAndAnyOtherLeaves) {
  struct Case {
    KeyPress key;
    LabHelpTurn turn;
  };
  const Case cases[] = {
      {KeyPress::character('?'), LabHelpTurn::next},
      {KeyPress::character(' '), LabHelpTurn::next},
      {KeyPress::extended(scanF1), LabHelpTurn::next},
      {KeyPress::extended(81), LabHelpTurn::next},  // Page Down
      {KeyPress::extended(scanRight), LabHelpTurn::next},
      {KeyPress::extended(73), LabHelpTurn::previous},  // Page Up
      {KeyPress::extended(scanLeft), LabHelpTurn::previous},
      {KeyPress::character('x'), LabHelpTurn::leave},
      {KeyPress::character('f'), LabHelpTurn::leave},
      {KeyPress::extended(72), LabHelpTurn::leave},  // Up
      {KeyPress{}, LabHelpTurn::none},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(labHelpTurnForKey(c.key), c.turn)
        << int(c.key.chars[0]) << " " << int(c.key.chars[1]);
  }
  const int last = labHelpPageCount() - 1;
  EXPECT_EQ(labHelpPageAfter(0, LabHelpTurn::next), 1);
  EXPECT_EQ(labHelpPageAfter(last, LabHelpTurn::next), -1);
  EXPECT_EQ(labHelpPageAfter(0, LabHelpTurn::previous), 0);
  EXPECT_EQ(labHelpPageAfter(2, LabHelpTurn::previous), 1);
  EXPECT_EQ(labHelpPageAfter(1, LabHelpTurn::none), 1);
  EXPECT_EQ(labHelpPageAfter(1, LabHelpTurn::leave), -1);
}

// Through the laboratory: pages turn on and back, the tower waits, a leaving key does nothing
// else, and Escape still ends the laboratory from the help.
TEST(LabHelp, TheLaboratoryTurnsThePagesAndWaits) {
  using Item = HeadlessHost::Item;
  std::vector<Item> s{HeadlessHost::nothing(),
                      HeadlessHost::press('?'),
                      HeadlessHost::press(' '),
                      HeadlessHost::press(KeyPress::extended(81)),
                      HeadlessHost::press(KeyPress::extended(73)),
                      HeadlessHost::press('a'),
                      HeadlessHost::nothing()};
  LabRun run(LabSettings{}, s);
  run.run();
  const auto& seen = run.watch.refreshes;
  ASSERT_EQ(seen.size(), 7u);
  const int pages[] = {0, 0, 1, 2, 1};
  for (std::size_t i = 1; i < 5; ++i) {
    EXPECT_TRUE(seen[i].helpShown) << i;
    EXPECT_EQ(seen[i].helpPage, pages[i]) << i;
    EXPECT_EQ(seen[i].state.v, seen[1].state.v) << i;
  }
  EXPECT_FALSE(seen[5].helpShown);
  EXPECT_EQ(seen[5].params.a, seen[0].params.a);  // 'a' left the help and set nothing
  EXPECT_GT(seen[6].steps, seen[5].steps);

  // Past the last page the next leaves; the help opens again at its first.
  std::string keys = "?";
  keys.append(static_cast<std::size_t>(labHelpPageCount()), ' ');
  keys += "_?";
  LabRun again(LabSettings{}, keys);
  again.run();
  const auto& more = again.watch.refreshes;
  EXPECT_EQ(more[static_cast<std::size_t>(labHelpPageCount() - 1)].helpPage,
            labHelpPageCount() - 1);
  EXPECT_TRUE(more[static_cast<std::size_t>(labHelpPageCount() - 1)].helpShown);
  EXPECT_FALSE(more[static_cast<std::size_t>(labHelpPageCount())].helpShown);
  EXPECT_TRUE(more.back().helpShown);
  EXPECT_EQ(more.back().helpPage, 0);

  LabRun escape(LabSettings{}, "? ");
  escape.run();
  EXPECT_EQ(escape.watch.refreshes.size(), 2u);
}

}  // namespace
}  // namespace pendulums::test
