/*
 * Checks how single values turn into text under a style, and how patterns are filled or refused.
 */
#include "base/format.hpp"

#include <gtest/gtest.h>

namespace {

VYR_ENUM(Element, int, Water, Fire)

TEST(Format, ShowsNumbersInEachStyle) {
  // Halves round away from zero as the decimal digits read: 1.005 gives 1.01, although the nearest
  // double lies just below it. A result of zero loses its minus sign, and text ignores a number
  // style.
  const struct {
    FormatArg value;
    const char* style;
    const char* expected;
  } cases[] = {
      {1234567, "n0", "1,234,567"},
      {-123456, "n0", "-123,456"},
      {0, "n0", "0"},
      {999.5, "n0", "1,000"},
      {2.5f, "n0", "3"},
      {-0.4, "n0", "0"},
      {12.5, "n2", "12.50"},
      {0.25f, "n1", "0.3"},
      {1.005, "F2", "1.01"},
      {1234, "F2", "1234.00"},
      {7, "00", "07"},
      {-7, "00", "-07"},
      {123, "00", "123"},
      {0, "##", ""},
      {41.6f, "##", "42"},
      {1.5, "0.##", "1.5"},
      {0.1f, "", "0.1"},
      {0.1 + 0.2, "", "0.3"},
      {3.0f, "", "3"},
      {1e7f, "", "10000000"},
      {-0.0, "", "0"},
      {INT64_MIN, "n0", "-9,223,372,036,854,775,808"},
      {UINT64_MAX, "", "18446744073709551615"},
      {NAN, "n2", "NaN"},
      {"1500", "n0", "1500"},
  };
  for (const auto& [value, style, expected] : cases) EXPECT_EQ(ToText(value, style), expected) << style;
}

TEST(Format, FillsPlaceholdersInAnyOrder) {
  // Filled-in text is not scanned again, so the argument "{0}" comes out as it stands. In {{{2}}}
  // the outer pairs are literal braces around argument 2.
  EXPECT_EQ(Format("{1}:{0:00}:{1} {{{2}}}", 5, std::string("{0}"), 'x'), "{0}:05:{0} {x}");
  EXPECT_EQ(Format("[{0}] {1} {2} {3}", FormatArg(), Element::Fire, Element{9}, true), "[] Fire 9 True");
  EXPECT_EQ(Format("plain"), "plain");
}

TEST(Format, FailsOnAMalformedPlaceholderOrAMissingArgument) {
  // The one argument has index 0, so {1} is well formed but has nothing to show.
  for (const char* pattern : {"{1}", "{", "}", "{}", "{0", "{x}", "{-1}", "{0:{0}}", "a}b{0}"}) {
    EXPECT_FALSE(TryFormat(pattern, 1)) << pattern;
  }
  EXPECT_THROW(Format("{0}"), FormatError);
}

}  // namespace
