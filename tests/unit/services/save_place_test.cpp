// Where a save lands: the pictures folder the environment or xdg-user-dirs names, else
// ~/Pictures, else the current folder; under a stem no file has yet, all its files together.

#include "services/save_place.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pendulums {
namespace {

namespace fs = std::filesystem;

// Checks the three steps of choosing where a save goes: the folder, the stem made from the time,
// and the claim that turns folder, stem and suffixes into paths. Each test works on real folders
// below a scratch directory, with a made-up home in it, so the results depend on what the test has
// created so far.
class SavePlace : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "save-place-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(dir_ / "home/.config");
  }
  void TearDown() override {
    // Removing an entry needs write permission on the folder holding it, here dir_; the locked
    // folder one test leaves is empty, so its own missing write permission does not matter.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  std::string at(const std::string& name) const { return (dir_ / name).string(); }
  SaveEnvironment home() const { return SaveEnvironment{"", "", at("home")}; }

  fs::path dir_;
};

// The steps build on one another: each adds a source that outranks the one found before, so their
// order matters.
TEST_F(SavePlace, FolderIsTheFirstThatExists) {
  SaveEnvironment e = home();
  EXPECT_EQ(saveFolder(e), ".");
  fs::create_directory(dir_ / "home/Pictures");
  EXPECT_EQ(saveFolder(e), at("home/Pictures"));
  // xdg-user-dirs' file, relative to $HOME or absolute, where its folder exists.
  fs::create_directory(dir_ / "home/Bilder");
  std::ofstream(dir_ / "home/.config/user-dirs.dirs")
      << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(saveFolder(e), at("home/Bilder"));
  fs::create_directory(dir_ / "elsewhere");
  e.configHome = at("elsewhere");
  // With configHome set, this file is read in place of the one in home/.config. Its folder does
  // not exist, so the answer falls back to home/Pictures, not to the Bilder folder named before.
  std::ofstream(dir_ / "elsewhere/user-dirs.dirs") << "XDG_PICTURES_DIR=\"/no/such/folder\"\n";
  EXPECT_EQ(saveFolder(e), at("home/Pictures"));
  e.picturesDir = at("elsewhere");
  EXPECT_EQ(saveFolder(e), at("elsewhere"));
  EXPECT_EQ(saveFolder(SaveEnvironment{}), ".");
}

TEST_F(SavePlace, StemIsTheLocalTime) {
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so month 11 is December and prints as 12; single
  // digits are padded, 7:03:09 giving 070309.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 25;
  t.tm_hour = 7;
  t.tm_min = 3;
  t.tm_sec = 9;
  EXPECT_EQ(saveStem(t), "pendulums-20261225-070309");
}

TEST_F(SavePlace, NamesNeverOverwriteAndStayTogether) {
  const std::string_view suffixes[] = {".png", ".csv", "-map.csv"};
  std::vector<std::string> paths;
  std::string error;
  ASSERT_TRUE(claimSaveNames(at("home"), "pendulums-1", suffixes, paths, error)) << error;
  EXPECT_EQ(paths, (std::vector<std::string>{at("home/pendulums-1.png"), at("home/pendulums-1.csv"),
                                             at("home/pendulums-1-map.csv")}));
  // Only one of the three taken: the next stem serves all three, and the earlier stay as they were.
  std::ofstream(dir_ / "home/pendulums-2-map.csv") << "kept";
  ASSERT_TRUE(claimSaveNames(at("home"), "pendulums-2", suffixes, paths, error)) << error;
  EXPECT_EQ(paths.front(), at("home/pendulums-2-2.png"));
  EXPECT_FALSE(fs::exists(dir_ / "home/pendulums-2.png"));
  std::ifstream kept(dir_ / "home/pendulums-2-map.csv");
  std::string text;
  kept >> text;
  EXPECT_EQ(text, "kept");
  // The test wrote no pendulums-1 files itself, so a new stem here shows that the first claim
  // already left files holding its names.
  ASSERT_TRUE(claimSaveNames(at("home"), "pendulums-1", suffixes, paths, error)) << error;
  // The number goes between stem and suffix: "pendulums-1", "-2", "-map.csv".
  EXPECT_EQ(paths.back(), at("home/pendulums-1-2-map.csv"));
}

TEST_F(SavePlace, AFolderThatCannotTakeThemSaysSoInOneLine) {
  const std::string_view suffixes[] = {".png"};
  std::vector<std::string> paths;
  std::string error;
  EXPECT_FALSE(claimSaveNames(at("missing"), "p", suffixes, paths, error));
  EXPECT_NE(error.find(at("missing")), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  if (geteuid() != 0) {  // root writes anywhere
    fs::create_directory(dir_ / "locked");
    // Read and execute without write: the folder exists and can be searched, but no file can be
    // created in it.
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(claimSaveNames(at("locked"), "p", suffixes, paths, error));
    EXPECT_TRUE(paths.empty());
  }
}

}  // namespace
}  // namespace pendulums
