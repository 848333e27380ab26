// Whether two output paths name one file: by the file itself where both exist (links of either
// kind, other spellings), by folder and name where neither does, and never across the two.

#include "services/same_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace pendulums {
namespace {

namespace fs = std::filesystem;

// Compares spellings of paths inside a scratch folder made anew for each test. SetUp fills it with
// two separate files, a hard link and a symbolic link to the first, and a subfolder for detours
// through "..", and TearDown removes it all. The tests pass full paths built by at(), except where
// a relative path or "-" is the point.
class SameFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "same-file-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern must be a mutable string
    // and is copied to dir_ only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directory(dir_ / "sub");
    std::ofstream(dir_ / "a.png") << "a";
    std::ofstream(dir_ / "b.png") << "b";
    fs::create_hard_link(dir_ / "a.png", dir_ / "hard.png");
    // The relative target is resolved from the link's own folder, so the link holds whatever the
    // current folder is.
    fs::create_symlink("a.png", dir_ / "soft.png");
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string at(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(SameFile, ExistingFilesAreComparedThemselves) {
  EXPECT_TRUE(nameSameFile(at("a.png"), at("a.png")));
  EXPECT_TRUE(nameSameFile(at("a.png"), at("sub/../a.png")));
  EXPECT_TRUE(nameSameFile(at("a.png"), at("./a.png")));
  EXPECT_TRUE(nameSameFile(at("a.png"), at("hard.png")));
  EXPECT_TRUE(nameSameFile(at("soft.png"), at("a.png")));
  EXPECT_FALSE(nameSameFile(at("a.png"), at("b.png")));
}

TEST_F(SameFile, NewFilesAreComparedByFolderAndName) {
  EXPECT_TRUE(nameSameFile(at("new.png"), at("sub/../new.png")));
  EXPECT_TRUE(nameSameFile(at("sub/new.csv"), at("./sub/new.csv")));
  EXPECT_FALSE(nameSameFile(at("new.png"), at("sub/new.png")));
  EXPECT_FALSE(nameSameFile(at("new.png"), at("a.png")));
}

TEST_F(SameFile, ARelativePathMeetsItsAbsoluteSpelling) {
  // The current folder belongs to the whole process, so it is put back before TearDown deletes
  // dir_.
  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  EXPECT_TRUE(nameSameFile("a.png", at("a.png")));
  EXPECT_TRUE(nameSameFile("new.png", "./new.png"));
  EXPECT_TRUE(nameSameFile("new.png", at("new.png")));
  fs::current_path(before);
}

TEST_F(SameFile, StandardOutputIsOnlyItself) {
  EXPECT_TRUE(nameSameFile("-", "-"));
  EXPECT_FALSE(nameSameFile("-", at("a.png")));
  // A file called "-" inside a folder is an ordinary path; only the bare "-" stands for standard
  // output.
  EXPECT_FALSE(nameSameFile(at("-"), "-"));
}

}  // namespace
}  // namespace pendulums
