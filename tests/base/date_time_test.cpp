/*
 * Pins down DateTime and TimeSpan: the tick count, the calendar, the limits, parsing and signs.
 */
#include "base/date_time.hpp"

#include <gtest/gtest.h>

namespace {

TEST(DateTime, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  // 719,162 days at 864,000,000,000 ticks each, so a tick is 100 nanoseconds.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(DateTime::FromUnixSeconds(1'000'000'000), DateTime(2001, 9, 9, 1, 46, 40));
  EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40).UnixSeconds(), 1'000'000'000);
}

TEST(DateTime, KnowsTheCalendar) {
  // 59.250 seconds plus 1.5 passes midnight by 0.750, into the leap day.
  const DateTime leapDay = DateTime(2024, 2, 28, 23, 59, 59, 250).AddSeconds(1.5);
  EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(leapDay.Millisecond(), 750);
  EXPECT_EQ(leapDay.DayOfWeek(), 4);
  // 31 days of January and 29 of February.
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  // 257 is 1 modulo 256, so a month cut to a byte before the check would pass as January.
  EXPECT_THROW(DateTime(2023, 257, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 1, 1, 24), std::out_of_range);
}

TEST(DateTime, ArithmeticStopsAtTheEnds) {
  EXPECT_EQ(DateTime(2020, 1, 1).AddDays(1e300), DateTime::MaxValue());
  EXPECT_EQ(DateTime(2020, 1, 1).AddDays(-1e300), DateTime());
  // INT64_MIN has no positive counterpart, so subtracting by plain negation would overflow.
  EXPECT_EQ(DateTime(2020, 1, 1) - TimeSpan(INT64_MIN), DateTime::MaxValue());
}

TEST(DateTime, ParsesTheCommonForms) {
  for (const char* text : {"2017-03-05 14:07:09", "2017/3/5T14:07:09", " 3/5/2017 2:07:09 PM "}) {
    EXPECT_EQ(DateTime::Parse(text), DateTime(2017, 3, 5, 14, 7, 9)) << text;
  }
  EXPECT_EQ(DateTime::Parse("2017-3-5"), DateTime(2017, 3, 5));
  // 12 AM is hour 0.
  EXPECT_EQ(DateTime::Parse("2017-3-5 12:30 AM"), DateTime(2017, 3, 5, 0, 30));
  // The digits after the point are a fraction: .25 is 250 milliseconds, not 25.
  EXPECT_EQ(DateTime::Parse("2017-3-5 1:02:03.25"), DateTime(2017, 3, 5, 1, 2, 3, 250));
  for (const char* text : {"", "soon", "2017-03", "2017-02-30", "2017-03-05 25:00", "2017-03-05 1:00 XM"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(TimeSpan, ComponentsCarryItsSign) {
  const TimeSpan span = DateTime(2020, 1, 1) - DateTime(2020, 1, 2, 2, 3, 4);
  EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -2, -3, -4));
  // 86,400 for the day and 7,384 for 2:03:04, negated.
  EXPECT_EQ(span.TotalSeconds(), -93784);
  EXPECT_EQ(-span, TimeSpan(26, 3, 4));
}

}  // namespace
