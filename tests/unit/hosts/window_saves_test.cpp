// The line a save from the window shows: within its room, a long folder cut from its start and
// the file's name whole.
#include "hosts/sdl/window_saves.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace pendulums
