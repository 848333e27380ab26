/*
 * Checks lookups that need no host or window: key rows by usage or browser code, code page 437
 * bytes by code point, and UTF-8 decoding. The first two are swept over wide ranges, with a count
 * to show that the sweep found entries; the decoder runs on a table of byte strings. The tests
 * share no state, so their order does not matter.
 */
#include "hosts/shared/key_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/code_page_437.h"
#include "screen/utf8.h"

namespace pendulums {
namespace {

// SDL's scancodes and the browser's codes reach the table by different lookups; both must land
// on rows that agree.
TEST(KeyTable, UsagesAndBrowserCodesNameTheSameKeys) {
  int rows = 0;
  for (int usage = -1; usage < 1024; ++usage) {
    const KeyRow* row = keyRowForUsage(usage);
    if (row == nullptr) continue;
    ++rows;
    EXPECT_EQ(usage, row->usage);
    // Kind and code are compared, not the row's address, so rows sharing a browser code pass if
    // they agree.
    const KeyRow* byCode = keyRowForDomCode(row->domCode);
    ASSERT_NE(nullptr, byCode) << row->domCode;
    EXPECT_EQ(row->kind, byCode->kind) << row->domCode;
    EXPECT_EQ(row->pcCode, byCode->pcCode) << row->domCode;
  }
  // Without this a lookup that always gave null would pass the loop unchecked.
  EXPECT_GT(rows, 100);
  EXPECT_EQ(nullptr, keyRowForDomCode(""));
  EXPECT_EQ(nullptr, keyRowForDomCode("Unidentified"));
  for (char c = 'A'; c <= 'Z'; ++c) {
    const KeyRow* row = keyRowForDomCode(std::string("Key") + c);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(usageA + (c - 'A'), row->usage);
  }
}

TEST(CodePage437, CoversItsHighHalfAndNothingElse) {
  int mapped = 0;
  // Running past 0xFFFF catches a lookup that cuts to 16 bits: 0x10041 would come back as 'A'.
  for (std::uint32_t cp = 0; cp < 0x11000; ++cp) {
    const int b = cp437FromCodePoint(cp);
    if (b < 0) continue;
    ++mapped;
    if (cp < 0x80)
      EXPECT_EQ(static_cast<int>(cp), b);
    else
      EXPECT_GE(b, 128);
  }
  // 95 printable ASCII characters and the 128 of the upper half.
  EXPECT_EQ(95 + 128, mapped);
  EXPECT_EQ(-1, cp437FromCodePoint('\n'));
  EXPECT_EQ(-1, cp437FromCodePoint(0x7F));
  EXPECT_EQ(0xFF, cp437FromCodePoint(0xA0));
  EXPECT_EQ(-1, cp437FromCodePoint(notACodePoint));
}

TEST(Utf8, DecodesEachFormAndStepsOverMalformedBytesOneAtATime) {
  struct Case {
    const char* name;
    std::string_view bytes;
    std::vector<std::uint32_t> want;
  };
  constexpr std::uint32_t bad = notACodePoint;
  // A complete sequence with a forbidden value gives one bad entry, as the surrogate's three bytes
  // do; one cut short gives one per byte, so E2 82 gives two.
  const Case cases[] = {
      {"one to four bytes", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {'a', 0xE9, 0x20AC, 0x1F600}},
      {"the last of each length",
       "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
       {0x7F, 0x7FF, 0xFFFF, 0x10FFFF}},
      {"cut off", "\xE2\x82", {bad, bad}},
      {"a stray continuation", "\x80z", {bad, 'z'}},
      {"overlong", "\xC0\xAF\xE0\x80\xAF", {bad, bad, bad}},
      {"a surrogate", "\xED\xA0\x80", {bad}},
      {"past Unicode", "\xF4\x90\x80\x80", {bad}},
      {"no lead byte", "\xF8\xFF", {bad, bad}},
      {"a continuation missing", "\xC3z", {bad, 'z'}},
  };
  for (const Case& c : cases) {
    // Each call must shorten this view, even on malformed bytes, or the loop never ends.
    std::string_view rest = c.bytes;
    std::vector<std::uint32_t> got;
    while (!rest.empty()) got.push_back(nextCodePoint(rest));
    EXPECT_EQ(c.want, got) << c.name;
  }
}

}  // namespace
}  // namespace pendulums
