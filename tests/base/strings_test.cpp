/*
 * Checks how a text is squeezed onto one row, and which characters count as control characters.
 */
#include "base/strings.hpp"

#include <gtest/gtest.h>

namespace {

TEST(OneRow, BreaksAndRunsOfBlanksBecomeOneBlank) {
  // The ends are not trimmed: two leading blanks become one. A mark that follows a visible
  // character stays, while one inside a run of blanks goes with the run.
  const std::pair<std::string, std::string> cases[] = {
      {"[Al] : hi\n[Bo] : gold", "[Al] : hi [Bo] : gold"},
      {"a\r\n\tb", "a b"},
      {"a" + std::string(400, ' ') + "b", "a b"},
      {"a\u3000\u00A0 \u2028\u2029\u0085\x7F\x01z", "a z"},
      {"  안녕  ", " 안녕 "},
      {"\u200Bplain & (round)", "\u200Bplain & (round)"},
      // Marks that draw as nothing do not end a run of blanks, and the Hangul fillers draw as blanks.
      {"a \uFE0F \u200D \u200B\u2060\U000E0020 b", "a b"},
      {"a\u3164\u3164\u115F\u1160\uFFA0b", "a b"},
      {"\u2764\uFE0F \uFE0Fx\u200D", "\u2764\uFE0F x\u200D"},
  };
  for (const auto& [text, row] : cases) {
    EXPECT_EQ(OnOneRow(text), row) << text;
    EXPECT_FALSE(HoldsControlCharacter(row)) << text;
  }
}

TEST(OneRow, ControlCharactersAreThoseThatBreakOrHide) {
  for (const char* text : {"a\nb", "a\rb", "\t", "a\x7F", "\u0085", "\u009F", "\u2028", "\u2029"}) {
    EXPECT_TRUE(HoldsControlCharacter(text)) << text;
  }
  // The length is given because a plain C string would end at the zero byte.
  EXPECT_TRUE(HoldsControlCharacter(std::string("a\0b", 3)));
  // U+00A0 comes right after U+009F, the last of the control characters, and so tests that edge.
  for (const char* text : {"", "plain text", "한글 \u3000 wide", "\u00A0\u00A1"})
    EXPECT_FALSE(HoldsControlCharacter(text));
}

}  // namespace
