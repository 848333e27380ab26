// The renderer check's answer kept between runs: read back for its own display only, written
// whole into a folder made for it, and anything else in the file's place ignored.
#include "hosts/sdl/probe_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pendulums {
namespace {

namespace fs = std::filesystem;

class ProbeCache : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/pendulums-probe-cache.XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
    file_ = folder_ + "/cache/pendulums/renderer-check";
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(folder_ + "/cache", fs::perms::owner_all, ignored);
    fs::remove_all(folder_, ignored);
  }
  void put(const std::string& text) {
    fs::create_directories(fs::path(file_).parent_path());
    std::ofstream(file_, std::ios::binary) << text;
  }
  std::string contents() const {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Nothing but the file itself in its folder: no half-written file left beside it.
  int filesBeside() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(file_).parent_path())) {
      n += entry.path() != fs::path(file_) ? 1 : 0;
    }
    return n;
  }

  std::string folder_, file_;
};

TEST_F(ProbeCache, KeepsEachDisplaysAnswerInAFolderItMakes) {
  EXPECT_FALSE(readProbeCache(file_, "DISPLAY=:1")) << "no file yet";
  ASSERT_TRUE(writeProbeCache(file_, "DISPLAY=:1", {true, "llvmpipe (LLVM 15.0.6, 256 bits)"}));
  ASSERT_TRUE(writeProbeCache(file_, "DISPLAY=:2", {false, "Mesa Intel(R) UHD Graphics"}));
  const auto one = readProbeCache(file_, "DISPLAY=:1");
  ASSERT_TRUE(one);
  EXPECT_TRUE(one->drawsOnProcessor);
  EXPECT_EQ(one->renderer, "llvmpipe (LLVM 15.0.6, 256 bits)");
  const auto two = readProbeCache(file_, "DISPLAY=:2");
  ASSERT_TRUE(two);
  EXPECT_FALSE(two->drawsOnProcessor);
  EXPECT_FALSE(readProbeCache(file_, "DISPLAY=:3")) << "a display it has not seen";
  EXPECT_FALSE(readProbeCache(file_, "DISPLAY=:")) << "a key is matched whole";

  // A new answer for a display replaces its old one; tabs and line ends cannot split a line.
  ASSERT_TRUE(writeProbeCache(file_, "DISPLAY=:1", {false, "a\tcard\nnamed oddly"}));
  EXPECT_FALSE(readProbeCache(file_, "DISPLAY=:1")->drawsOnProcessor);
  EXPECT_EQ(readProbeCache(file_, "DISPLAY=:1")->renderer, "a card named oddly");
  EXPECT_TRUE(readProbeCache(file_, "DISPLAY=:2"));
  EXPECT_EQ(filesBeside(), 0);
}

TEST_F(ProbeCache, TheOldestDisplaysGiveWay) {
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(writeProbeCache(file_, "DISPLAY=:" + std::to_string(i), {i % 2 == 0, "r"}));
  }
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(readProbeCache(file_, "DISPLAY=:" + std::to_string(i)).has_value(), i >= 4) << i;
  }
}

TEST_F(ProbeCache, AFileNotWhollyItsOwnIsIgnoredAndReplaced) {
  const std::string header = "pendulums renderer check 1\n";
  for (const std::string& text : {
           std::string(), std::string("garbage\n"),
           std::string(
               "pendulums renderer check 2\nDISPLAY=:1\t1\tllvmpipe\n"),  // another version's
           header + "DISPLAY=:1\t1\tllvmpipe",                            // cut short
           header + "DISPLAY=:1\t1llvmpipe\n", header + "DISPLAY=:1\tyes\tllvmpipe\n",
           header + "DISPLAY=:1 1 llvmpipe\n",
           header + "DISPLAY=:1\t1\tllvmpipe\n" + std::string(20000, 'x') + "\n",  // too long
       }) {
    put(text);
    EXPECT_FALSE(readProbeCache(file_, "DISPLAY=:1")) << text.substr(0, 80);
    ASSERT_TRUE(writeProbeCache(file_, "DISPLAY=:2", {true, "llvmpipe"}));
    EXPECT_EQ(contents(), header + "DISPLAY=:2\t1\tllvmpipe\n") << text.substr(0, 80);
  }
  put(header + "DISPLAY=:1\t1\tllvmpipe\n");
  EXPECT_TRUE(readProbeCache(file_, "DISPLAY=:1")) << "the same file whole is read";
}

TEST_F(ProbeCache, AFolderThatCannotBeMadeWritesNothing) {
  // A file where the folder should be: nothing can be made under it.
  std::ofstream(folder_ + "/cache") << "not a folder";
  EXPECT_FALSE(writeProbeCache(file_, "DISPLAY=:1", {true, "llvmpipe"}));
  EXPECT_FALSE(readProbeCache(file_, "DISPLAY=:1"));
}

TEST_F(ProbeCache, AReadOnlyFolderLeavesWhatWasThere) {
  put("pendulums renderer check 1\nDISPLAY=:1\t1\tllvmpipe\n");
  const std::string before = contents();
  const std::string place = fs::path(file_).parent_path();
  ::chmod(place.c_str(), 0555);
  if (::access(place.c_str(), W_OK) == 0) {
    ::chmod(place.c_str(), 0755);
    GTEST_SKIP() << "a read-only folder is writable for this user";
  }
  EXPECT_FALSE(writeProbeCache(file_, "DISPLAY=:2", {false, "card"}));
  ::chmod(place.c_str(), 0755);
  EXPECT_EQ(contents(), before);
  EXPECT_EQ(filesBeside(), 0);
  EXPECT_TRUE(readProbeCache(file_, "DISPLAY=:1"));
}

TEST(ProbeCacheFile, UnderTheUsersCache) {
  EXPECT_EQ(probeCacheFile("/c", "/h"), "/c/pendulums/renderer-check");
  EXPECT_EQ(probeCacheFile(nullptr, "/h"), "/h/.cache/pendulums/renderer-check");
  EXPECT_EQ(probeCacheFile("", "/h"), "/h/.cache/pendulums/renderer-check");
  EXPECT_EQ(probeCacheFile("relative", "/h"), "/h/.cache/pendulums/renderer-check");
  EXPECT_EQ(probeCacheFile(nullptr, nullptr), "");
  EXPECT_EQ(probeCacheFile("", "relative"), "");
}

// The environment as it was once a test is done with it.
class SavedVariables {
 public:
  SavedVariables() {
    for (int i = 0; i < 3; ++i) {
      const char* value = std::getenv(names_[i]);
      had_[i] = value != nullptr;
      values_[i] = had_[i] ? value : "";
    }
  }
  ~SavedVariables() {
    for (int i = 0; i < 3; ++i) {
      if (had_[i]) {
        ::setenv(names_[i], values_[i].c_str(), 1);
      } else {
        ::unsetenv(names_[i]);
      }
    }
  }

 private:
  const char* names_[3] = {"DISPLAY", "WAYLAND_DISPLAY", "LIBGL_ALWAYS_SOFTWARE"};
  bool had_[3] = {};
  std::string values_[3];
};

// Another display, a server started anew on the same one, or the environment choosing another
// driver is another key, so that the answer kept for one is never taken for the other.
TEST(ProbeCacheKey, NamesTheDisplayItsServerAndTheDriversChoice) {
  const SavedVariables saved;
  ::unsetenv("LIBGL_ALWAYS_SOFTWARE");
  ::unsetenv("WAYLAND_DISPLAY");
  ::setenv("DISPLAY", ":98", 1);
  const std::string one = probeCacheKey();
  EXPECT_NE(one.find("DISPLAY=:98"), std::string::npos) << one;
  EXPECT_EQ(probeCacheKey(), one) << "the same display, the same key";
  ::setenv("DISPLAY", ":99", 1);
  const std::string other = probeCacheKey();
  EXPECT_NE(one, other);
  ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  EXPECT_NE(probeCacheKey(), other);
  ::unsetenv("LIBGL_ALWAYS_SOFTWARE");
  ::setenv("DISPLAY", ":9\t8", 1);
  EXPECT_EQ(probeCacheKey().find('\t'), std::string::npos);

  // A server's socket made again, as a new server makes it.
  const std::string socket = "/tmp/pendulums-probe-key-" + std::to_string(::getpid());
  ::unsetenv("DISPLAY");
  ::setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
  std::ofstream(socket) << "";
  const std::string first = probeCacheKey();
  EXPECT_NE(first.find(" socket "), std::string::npos) << first;
  const std::string kept = socket + ".kept";
  fs::rename(socket, kept);  // the old one's inode stays taken
  std::ofstream(socket) << "";
  EXPECT_NE(probeCacheKey(), first);
  fs::remove(socket);
  fs::remove(kept);
}

}  // namespace
}  // namespace pendulums
