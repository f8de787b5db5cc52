// The date and time of most records, and its conversions.
#pragma once

#include <optional>

#include "base/date_time.hpp"
#include "wire/values.hpp"

namespace MsgStruct {

struct SYSTEMTIME {
  SYSTEMTIME() = default;
  SYSTEMTIME(DateTime moment);

  // To the second. A date that was never set gives a moment in 1900, which is long past for every timer. One that does
  // not exist throws std::out_of_range.
  DateTime GetDateTime() const;
  static DateTime GetDateTime(const SYSTEMTIME& time) { return time.GetDateTime(); }
  // The same, but nothing (after the same warning) for a date that does not exist, so that an answer can apply the
  // rest of what it carries.
  std::optional<DateTime> ReadDateTime() const;

  bool operator==(const SYSTEMTIME&) const = default;

  uint16_t wYear = 0;  // 0: never set
  uint16_t wMonth = 0;
  uint16_t wDayOfWeek = 0;  // Sunday is 0
  uint16_t wDay = 0;
  uint16_t wHour = 0;
  uint16_t wMinute = 0;
  uint16_t wSecond = 0;
  uint16_t wMilliseconds = 0;

  WIRE_FIELDS(wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds)
};

}  // namespace MsgStruct
