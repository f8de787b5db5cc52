/*
 * Builds moments and durations on one signed 64-bit tick count and leaves the calendar rules to
 * std::chrono. A moment counts ticks from the start of year 1, so chrono's days, which count from
 * 1970, are shifted by a fixed number of days both ways. Arithmetic on a moment goes through the
 * saturating sums of TimeSpan and then the clamping tick constructor. Parsing splits text into a
 * date, a time and a half of the day, checks each with IsValid, and answers with nothing where the
 * calendar constructor would throw.
 */
#include "base/date_time.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "base/numbers.hpp"
#include "base/strings.hpp"

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kDaysInAllYears = 3'652'059;
constexpr int64_t kUnixEpoch = kDaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// One tick short of the first moment of year 10000, so it is the last valid tick.
constexpr int64_t kLastTick = kDaysInAllYears * TimeSpan::TicksPerDay - 1;

using TickDuration = chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
using TickLimits = std::numeric_limits<int64_t>;

// Rounds to whole milliseconds, then clamps before multiplying back, so that the product cannot
// overflow. 0.0016 seconds is 1.6 ms, which becomes 2 ms or 20'000 ticks.
TimeSpan SpanOf(double amount, int64_t unit) {
  constexpr int64_t kMost = TickLimits::max() / TimeSpan::TicksPerMillisecond;
  const double milliseconds = std::round(amount * (static_cast<double>(unit) / TimeSpan::TicksPerMillisecond));
  return TimeSpan(std::clamp(Truncate<int64_t>(milliseconds), -kMost, kMost) * TimeSpan::TicksPerMillisecond);
}

chrono::year_month_day CalendarDay(int year, int month, int day) { return chrono::year(year) / month / day; }

// Ticks of a moment are never negative, so the division finds the day the moment falls in. Tick 0
// gives day -719'162 of chrono's count, which is 1 January of year 1.
chrono::year_month_day CalendarDay(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - kDaysBeforeUnixEpoch));
}

bool Within(int value, int least, int most) { return value >= least && value <= most; }

// Up to three numbers between separators. Those left off are 0.
std::optional<std::array<int, 3>> ParseTriple(std::string_view text, char separator) {
  std::array<int, 3> numbers{};
  const auto pieces = Split(text, separator);
  // "14:07" becomes 14, 7, 0, but a fourth piece fails the whole text.
  if (pieces.size() > numbers.size()) return std::nullopt;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const auto number = ParseNumber<int>(pieces[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

std::optional<DateTime> ParseDate(std::string_view text) {
  const size_t separator = text.find_first_of("-/.");
  if (separator == std::string_view::npos) return std::nullopt;
  auto numbers = ParseTriple(text, text[separator]);
  if (!numbers) return std::nullopt;
  // A separator within the first three characters means that a day or month leads, as in
  // "3/5/2017", where it stands at index 1. In "2017-03-05" it stands at 4.
  const bool yearComesLast = separator <= 2;
  // Brings the last number to the front: 3, 5, 2017 becomes 2017, 3, 5, so the month is read
  // before the day. A day that was left off is still 0 here and fails IsValid.
  if (yearComesLast) std::ranges::rotate(*numbers, numbers->end() - 1);
  const auto [year, month, day] = *numbers;
  return DateTime::IsValid(year, month, day) ? std::optional(DateTime(year, month, day)) : std::nullopt;
}

std::optional<TimeSpan> ParseTime(std::string_view text, std::string_view halfOfDay) {
  const size_t point = text.find('.');
  const auto numbers = ParseTriple(text.substr(0, point), ':');
  // The piece keeps its point, so ".250" reads as 0.25.
  const auto fraction = point == std::string_view::npos ? 0.0 : ParseNumber<double>(text.substr(point));
  if (!numbers || !fraction || *fraction >= 1) return std::nullopt;
  auto [hour, minute, second] = *numbers;
  if (!halfOfDay.empty()) {
    if ((halfOfDay != "am" && halfOfDay != "pm") || !Within(hour, 0, 12)) return std::nullopt;
    // The remainder turns 12 into 0 first: 12 am is hour 0, 12 pm is 12 and 2 pm is 14.
    hour = hour % 12 + (halfOfDay == "pm" ? 12 : 0);
  }
  // The date is only a valid filler, so that the time fields alone decide.
  if (!DateTime::IsValid(1, 1, 1, hour, minute, second)) return std::nullopt;
  // The fraction is rounded to a millisecond and may carry: 23:59:59.9996 gives a full 24 hours,
  // which Parse adds to the date as the next midnight.
  return TimeSpan(hour, minute, second) + TimeSpan::FromSeconds(*fraction);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds)) {}

TimeSpan TimeSpan::FromDays(double days) { return SpanOf(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanOf(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanOf(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanOf(seconds, TicksPerSecond); }

// A sum can only overflow when both signs agree, so the sign of the other span tells which end was
// passed.
TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  if (!__builtin_add_overflow(ticks_, other.ticks_, &sum)) return TimeSpan(sum);
  return TimeSpan(other.ticks_ > 0 ? TickLimits::max() : TickLimits::min());
}

// Here overflow needs opposite signs, so subtracting a negative span ends at the top. Unary minus
// relies on this: negating the lowest span gives the highest.
TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(ticks_, other.ticks_, &difference)) return TimeSpan(difference);
  return TimeSpan(other.ticks_ < 0 ? TickLimits::max() : TickLimits::min());
}

// Moment arithmetic in the header ends in this constructor, and this clamp is what holds it within
// the years 1 to 9999.
DateTime::DateTime(int64_t ticks) : ticks_(std::clamp<int64_t>(ticks, 0, kLastTick)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
    throw std::out_of_range(fmt::format("no such date: year {}, month {}, day {}, hour {}, minute {}, second {}", year,
                                        month, day, hour, minute, second));
  }
  // Days are negative before 1970. 2 January 1970 is day 1, one day's ticks past kUnixEpoch.
  const int64_t days = chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
  ticks_ = kUnixEpoch + days * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks() +
           millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // The ranges are tested before CalendarDay runs, because chrono's year, month and day hold
  // unspecified values when given numbers too large for them. Its ok() then rejects days that the
  // month lacks, such as 29 February 2017.
  return Within(year, 1, kLastYear) && Within(month, 1, 12) && Within(day, 1, 31) &&
         CalendarDay(year, month, day).ok() && Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59) &&
         Within(millisecond, 0, 999);
}

DateTime DateTime::MaxValue() { return DateTime(kLastTick); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return DateTime(kUnixEpoch).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::SystemUtcNow() {
  const auto sinceEpoch = chrono::duration_cast<TickDuration>(chrono::system_clock::now().time_since_epoch());
  return DateTime(kUnixEpoch + sinceEpoch.count());
}

DateTime DateTime::SystemNow() {
  const DateTime utc = SystemUtcNow();
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is the one in force at this moment, daylight saving included. The result is shifted
  // to local wall time, so its UnixSeconds differs from the true one by that offset.
  return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string spaced = ReplaceAll(ToLower(text), "t", " ");
  auto words = Words(spaced);
  if (words.empty() || words.size() > 3) return std::nullopt;
  // Missing words become empty: no time means midnight, and no half of the day means a 24-hour
  // clock.
  words.resize(3);
  const auto date = ParseDate(words[0]);
  const auto time = words[1].empty() ? TimeSpan() : ParseTime(words[1], words[2]);
  return date && time ? std::optional(*date + *time) : std::nullopt;
}

int64_t DateTime::UnixSeconds() const {
  // Each side is divided on its own so that moments before 1970 round down. Half a second before
  // the epoch gives -1, where dividing the difference would give 0.
  return ticks_ / TimeSpan::TicksPerSecond - kUnixEpoch / TimeSpan::TicksPerSecond;
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day())); }
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(CalendarDay(ticks_)).c_encoding()); }
// 5 March 2017 is 63 whole days after 1 January, so it is day 64.
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}
