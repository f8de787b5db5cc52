/*
 * Checks the conversions between UTF-8 and UTF-16, the treatment of broken input and the limits
 * counted in units.
 */
#include "base/utf16.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Utf16, ConvertsBothWaysAndReplacesWhatIsBroken) {
  EXPECT_EQ(ToUtf16("a한😀"), u"a한😀");
  EXPECT_EQ(ToUtf8(u"a한😀"), "a한😀");
  // The last two bytes begin a character of three, and together give one replacement, not two.
  EXPECT_EQ(ToUtf16("a\xFFz\xED\x95"), u"a\uFFFDz\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string{0xDE00, u'z', 0xD83D, u'z', 0xD83D}), "\uFFFDz\uFFFDz\uFFFD");
}

// A reader that must tell texts apart keeps each lone surrogate as bytes that no well-formed text holds.
TEST(Utf16, CanKeepLoneSurrogatesApartFromTheReplacement) {
  const std::u16string texts[] = {u"A\uFFFD", {u'A', 0xD800}, {u'A', 0xDBFF}, {0xDC00, u'A'}};
  std::set<std::string> kept;
  for (const std::u16string& text : texts) kept.insert(ToUtf8KeepingLoneSurrogates(text));
  EXPECT_EQ(kept.size(), std::size(texts));
  for (const std::string& text : kept) {
    // Of the four texts, the one with a real U+FFFD alone stays well formed.
    EXPECT_EQ(IsWellFormed(text), text == "A\uFFFD") << text;
    // A kept surrogate still reads back as one unit.
    EXPECT_EQ(ToUtf16(text).size(), 2u) << text;
  }
  EXPECT_EQ(ToUtf8KeepingLoneSurrogates(u"a😀"), "a😀");
  EXPECT_FALSE(IsWellFormed("a\xFF"));
}

TEST(Utf16, LimitsCountUnitsAndKeepCharactersWhole) {
  EXPECT_EQ(Utf16Length("a한😀"), 4);
  // Three units would split the emoji's pair, so the prefix stops at two.
  const std::pair<int, const char*> prefixes[] = {{-1, ""}, {2, "a한"}, {3, "a한"}, {4, "a한😀"}, {9, "a한😀"}};
  for (const auto& [units, expected] : prefixes) EXPECT_EQ(Utf16Prefix("a한😀", units), expected) << units;
}

}  // namespace
