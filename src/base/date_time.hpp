// Moments and durations, counted in ticks of 100 ns. A moment has no time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int hours, int minutes, int seconds);

  // These round to a millisecond and saturate.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);

  constexpr int64_t Ticks() const { return ticks_; }

  // The components, as on a countdown. Each has the sign of the span.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ % TicksPerDay / TicksPerHour); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ % TicksPerHour / TicksPerMinute); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ % TicksPerMinute / TicksPerSecond); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ % TicksPerSecond / TicksPerMillisecond); }

  // The whole span in one unit.
  constexpr double TotalHours() const { return In(TicksPerHour); }
  constexpr double TotalMinutes() const { return In(TicksPerMinute); }
  constexpr double TotalSeconds() const { return In(TicksPerSecond); }

  // Sums saturate.
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const { return TimeSpan() - *this; }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr double In(int64_t unit) const { return static_cast<double>(ticks_) / static_cast<double>(unit); }

  int64_t ticks_ = 0;
};

// A moment of the Gregorian years 1 to 9999. Arithmetic stops at the two ends.
class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks);
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
  static DateTime MaxValue();
  static DateTime FromUnixSeconds(int64_t seconds);
  // The device's own clock. Game code asks the engine's clock instead, which tests can set.
  static DateTime SystemNow();
  static DateTime SystemUtcNow();
  // Reads "2017-03-05 14:07:09.250" and "3/5/2017 2:07:09 PM", with any tail of the time left off.
  static std::optional<DateTime> Parse(std::string_view text);

  constexpr int64_t Ticks() const { return ticks_; }
  int64_t UnixSeconds() const;

  int Year() const;
  int Month() const;
  int Day() const;
  // Sunday is 0.
  int DayOfWeek() const;
  int DayOfYear() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }

  // The midnight that began the day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  // "2017-03-05 14:07:09"
  std::string ToString() const;

  DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks_) + span).Ticks()); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};
