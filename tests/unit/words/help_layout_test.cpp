// The help's layout keeps a translated explanation in its column: the syntax padded to it, or
// two spaces after a longer one, or the line below; every later line from the column; columns
// counted by code point, so that accents and Cyrillic line up as ASCII does.

#include "words/help_layout.h"

#include <gtest/gtest.h>

namespace pendulums::test {
namespace {

TEST(HelpLayout, ExplanationStaysInItsColumn) {
  struct Case {
    const char* syntax;
    const char* text;
    Beside beside;
    const char* expected;
  };
  const Case cases[] = {
      {"--c C", "damping", Beside::column, "  --c C       damping\n"},
      // One space is enough where the syntax ends a column short.
      {"--tilt LIST", "angles", Beside::column, "  --tilt LIST angles\n"},
      {"--palette NAME", "standard\nor projector", Beside::column,
       "  --palette NAME  standard\n              or projector\n"},
      {"--portrait A,W", "scale\nfixed", Beside::below,
       "  --portrait A,W\n              scale\n              fixed\n"},
      {"--a A", "amplitude\n\u00e9chelle", Beside::column,
       "  --a A       amplitude\n              \u00e9chelle\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(optionRow(2, c.syntax, c.text, 14, c.beside), c.expected) << c.syntax;
  }
}

TEST(HelpLayout, ColumnsAreCodePoints) {
  EXPECT_EQ(columnsOf("Usage:"), 6u);
  EXPECT_EQ(columnsOf("Utilisation\u00a0:"), 13u);
  EXPECT_EQ(
      columnsOf("\u0418\u0441\u043f\u043e\u043b\u044c\u0437\u043e\u0432\u0430\u043d\u0438\u0435:"),
      14u);
  EXPECT_EQ(indented("a\nb", 3), "   a\n   b\n");
}

}  // namespace
}  // namespace pendulums::test
