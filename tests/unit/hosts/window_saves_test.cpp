// The line a save from the window shows: within its room, a long folder cut from its start and
// the file's name whole.
#include "hosts/sdl/window_saves.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/utf8.h"

namespace pendulums {
namespace {

TEST(WindowSavesLine, SaysWhatWentWhereWithinItsRoom) {
  const std::string endings[2] = {".csv", "-map.csv"};
  EXPECT_EQ(savedLine("/home/x/Pictures", "pendulums-20261225-083000.png", endings, 2, 78),
            "Saved pendulums-20261225-083000.png, .csv and -map.csv in /home/x/Pictures");
  EXPECT_EQ(savedLine("/home/x/Pictures", "pendulums-20261225-083000.png", nullptr, 0, 78),
            "Saved pendulums-20261225-083000.png in /home/x/Pictures");
  EXPECT_EQ(cannotSaveLine("/x", "Permission denied", 78), "Cannot save in /x: Permission denied");

  const std::string deep = "/home/x/" + std::string(60, 'd') + "/Pictures";
  const std::string cut = savedLine(deep, "pendulums-20261225-083000-2.png", endings, 2, 78);
  EXPECT_EQ(cut.size(), 78u) << cut;
  EXPECT_EQ(cut.rfind("Saved pendulums-20261225-083000-2.png, .csv and -map.csv in ...", 0), 0u)
      << cut;
  EXPECT_TRUE(cut.ends_with("dd/Pictures")) << cut;
  // Room for no folder at all still names the files.
  const std::string tight = savedLine(deep, "pendulums-20261225-083000.png", nullptr, 0, 20);
  EXPECT_EQ(tight, "Saved pendulums-20261225-083000.png in ...");
}

// A folder of two-byte letters is measured and cut by its characters, never inside one.
TEST(WindowSavesLine, CutsAFolderOfLettersByItsCharacters) {
  std::string deep = "/home/x/";
  for (int i = 0; i < 60; ++i) deep += "\u0434";
  deep += "/\u0418\u0437\u043e\u0431\u0440\u0430\u0436\u0435\u043d\u0438\u044f";
  const std::string cut = savedLine(deep, "pendulums-20261225-083000.png", nullptr, 0, 78);
  EXPECT_EQ(cellsOf(cut), 78) << cut;
  EXPECT_EQ(cut.rfind("Saved pendulums-20261225-083000.png in ...\u0434", 0), 0u) << cut;
  EXPECT_TRUE(
      cut.ends_with("\u0434/\u0418\u0437\u043e\u0431\u0440\u0430\u0436\u0435\u043d\u0438\u044f"))
      << cut;
  EXPECT_EQ(bytesOfCells(cut, 78), cut.size());
}

}  // namespace
}  // namespace pendulums
