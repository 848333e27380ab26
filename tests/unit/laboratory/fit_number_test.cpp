/*
 * Checks how fitNumber writes a value within a given number of characters: in the requested style
 * while that fits, otherwise with fewer digits or an exponent, and as a row of # when even that is
 * too long. A second test makes the buffer, not the room, the tighter limit.
 */
#include "laboratory/fit_number.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace pendulums {
namespace {

TEST(FitNumber, KeepsTheStyleWhileItFitsAndShortensOtherwise) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    // The sign and exponent count too: -842018.8 with four decimals needs 12 characters, so a room
    // of 7 gives -842019.
    int room;
    NumberStyle style;
    const char* expected;
  } cases[] = {
      {0.99106, 7, {'f', 4}, "0.9911"},
      {12.3456, 7, {'f', 4}, "12.3456"},
      {842018.8, 7, {'f', 4}, "842019"},
      {842018.8, 5, {'f', 4}, "8.4e5"},
      {-842018.8, 7, {'f', 4}, "-842019"},
      {8.4e9, 7, {'f', 4}, "8.400e9"},
      {1e300, 5, {'f', 4}, "1e300"},
      {12.52, 5, {'f', 2}, "12.52"},
      {123456.7, 5, {'f', 2}, "1.2e5"},
      {0.04, 8, {'g', 4}, "0.04"},
      {0.0001234, 9, {'g', 4}, "0.0001234"},
      {0.0001234, 8, {'g', 4}, "0.000123"},
      {1.23456e-7, 6, {'g', 4}, "1.2e-7"},
      {1e-300, 8, {'g', 4}, "1e-300"},
      {1e-300, 5, {'g', 4}, "#####"},
      {12345, 2, {'f', 0}, "##"},
      {inf, 7, {'f', 4}, "inf"},
  };
  for (const Case& c : cases) {
    char out[32];
    const int n = fitNumber(out, sizeof out, c.value, c.room, c.style);
    EXPECT_STREQ(out, c.expected) << c.value << " in " << c.room;
    EXPECT_EQ(n, static_cast<int>(std::strlen(out)));
    EXPECT_LE(n, c.room);
  }
}

TEST(FitNumber, NeverWritesPastItsBuffer) {
  char out[4] = {'x', 'x', 'x', 'x'};
  // A size of 3 leaves two characters and the terminator; out[3] lies past it as a guard.
  EXPECT_LE(fitNumber(out, 3, 842018.8, 10, {'f', 4}), 2);
  EXPECT_EQ(out[3], 'x');
  EXPECT_EQ(fitNumber(out, 0, 1, 5, {'g', 4}), 0);
}

}  // namespace
}  // namespace pendulums
