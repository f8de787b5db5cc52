#include "base/utf16.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Utf16, ConvertsBothWaysAndReplacesWhatIsBroken) {
  EXPECT_EQ(ToUtf16("a한😀"), u"a한😀");
  EXPECT_EQ(ToUtf8(u"a한😀"), "a한😀");
  EXPECT_EQ(ToUtf16("a\xFFz\xED\x95"), u"a\uFFFDz\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string{0xDE00, u'z', 0xD83D, u'z', 0xD83D}), "\uFFFDz\uFFFDz\uFFFD");
}

TEST(Utf16, LimitsCountUnitsAndKeepCharactersWhole) {
  EXPECT_EQ(Utf16Length("a한😀"), 4);
  const std::pair<int, const char*> prefixes[] = {{-1, ""}, {2, "a한"}, {3, "a한"}, {4, "a한😀"}, {9, "a한😀"}};
  for (const auto& [units, expected] : prefixes) EXPECT_EQ(Utf16Prefix("a한😀", units), expected) << units;
}

}  // namespace
