// A failed picture comparison says where the pictures differ and writes them: the actual, the
// expected and their difference, named after the test, in the folder it is told.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "tests/support/pictures.h"

namespace pendulums::test {
namespace {

// An empty file counts as missing, so takeAway neither counts nor removes it and the rmdir in
// TearDown then fails.
bool fileWithBytes(const std::string& path) {
  struct stat s {};
  return stat(path.c_str(), &s) == 0 && s.st_size > 0;
}

// Failed comparisons here write into a folder of their own, which each test must leave empty.
class PictureCheck : public testing::Test {
 protected:
  // mkdtemp writes the unique name over the X's in place, so folder holds the real path from here
  // on.
  void SetUp() override {
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    ASSERT_EQ(setenv("PENDULUMS_TEST_OUTPUT", folder.c_str(), 1), 0);
  }
  void TearDown() override {
    unsetenv("PENDULUMS_TEST_OUTPUT");
    // rmdir removes only an empty folder, which is how a test that expects no pictures, or only
    // some, catches extra ones.
    EXPECT_EQ(rmdir(folder.c_str()), 0) << "more was written than the test took away";
  }
  // Removes the pictures of a failure named after this test; returns how many there were.
  int takeAway(const std::string& message) {
    // The suite name is spelled out here and must match the fixture's, or no file would be found.
    const std::string stem = folder + "/PictureCheck." +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + "-";
    int written = 0;
    for (const char* what : {"actual", "expected", "diff"}) {
      for (const char* extension : {".png", ".ppm"}) {
        // The number in the file name is not assumed: every one from 1 to 99 is tried, so pictures
        // from more than one failure would all be counted.
        for (int n = 1; n < 100; ++n) {
          const std::string path = stem + std::to_string(n) + "-" + what + extension;
          if (!fileWithBytes(path)) continue;
          EXPECT_NE(message.find(path), std::string::npos) << path << " not named in " << message;
          ++written;
          unlink(path.c_str());
        }
      }
    }
    return written;
  }
  // mkdtemp needs the six X's at the very end. Each test gets a fresh fixture, and so a fresh
  // template.
  std::string folder = "/tmp/pendulums-picture-check.XXXXXX";
};

TEST_F(PictureCheck, FailureNamesTheFirstPixelAndTheCountAndWritesThePictures) {
  auto expected = startUpPicture();
  auto actual = std::make_unique<Raster>(*expected);
  actual->set(300, 100, white);
  // Row order decides which pixel is first: (300,100) is named before (10,200) although its x is
  // larger.
  actual->set(10, 200, black);
  const ::testing::AssertionResult same = samePicture(*actual, *expected);
  EXPECT_FALSE(same);
  const std::string message = same.message();
  EXPECT_NE(message.find("2 pixels differ, first at (300,100)=15 not 0, (10,200)=0 not 9"),
            std::string::npos)
      << message;

  EXPECT_EQ(takeAway(message), 3);
  // Equal pictures must write nothing; a file left by this call would make TearDown fail.
  EXPECT_TRUE(samePicture(*expected, *expected));
}

TEST_F(PictureCheck, DifferenceMarksOnlyTheDifferingPixels) {
  auto expected = startUpPicture();
  auto actual = std::make_unique<Raster>(*expected);
  actual->set(300, 100, white);
  const std::vector<std::uint8_t> diff = differencePicture(view(*actual), view(*expected));
  ASSERT_EQ(diff.size(), actual->pixels.size());
  for (int y = 0; y < Raster::height; ++y) {
    for (int x = 0; x < Raster::width; ++x) {
      // The changed pixel is tested first because it is black in the expected picture and would
      // otherwise be wanted black.
      const std::uint8_t want = x == 300 && y == 100          ? lightRed
                                : expected->at(x, y) == black ? black
                                                              : darkGrey;
      ASSERT_EQ(diff[static_cast<std::size_t>(y * Raster::width + x)], want) << x << "," << y;
    }
  }
}

TEST_F(PictureCheck, PicturesOfOtherSizesCompareToo) {
  const std::vector<std::uint8_t> a(6, 1), b = {1, 1, 1, 1, 1, 2};
  EXPECT_TRUE(samePicture(view(a, 3, 2), view(a, 3, 2)));
  // The same six bytes in another shape are unequal. This failure writes no pictures, or the count
  // of 3 at the end would be exceeded.
  EXPECT_FALSE(samePicture(view(a, 3, 2), view(a, 2, 3)));
  const ::testing::AssertionResult differs = samePicture(view(b, 3, 2), view(a, 3, 2));
  EXPECT_FALSE(differs);
  // The differing byte has index 5, which at width 3 is column 2 of row 1.
  EXPECT_NE(std::string(differs.message()).find("1 pixels differ, first at (2,1)=2 not 1"),
            std::string::npos)
      << differs.message();
  EXPECT_EQ(takeAway(differs.message()), 3);
}

}  // namespace
}  // namespace pendulums::test
