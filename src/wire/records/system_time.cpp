/*
 * Converts between DateTime and the record that travels, where year 0 marks a date never set.
 */
#include "wire/records/system_time.hpp"

#include <stdexcept>

#include "base/log.hpp"

namespace MsgStruct {

SYSTEMTIME::SYSTEMTIME(DateTime moment)
    : wYear(moment.Year()),
      wMonth(moment.Month()),
      wDayOfWeek(moment.DayOfWeek()),
      wDay(moment.Day()),
      wHour(moment.Hour()),
      wMinute(moment.Minute()),
      wSecond(moment.Second()),
      wMilliseconds(moment.Millisecond()) {}

DateTime SYSTEMTIME::GetDateTime() const {
  // Comes first because an unset record also has month and day 0, which would throw below.
  if (wYear == 0) return {1900, 1, 1, 1, 1, 1};
  try {
    // Milliseconds are not passed on: 12:00:00.750 comes back as 12:00:00.
    return {wYear, wMonth, wDay, wHour, wMinute, wSecond};
  } catch (const std::out_of_range& error) {
    Log::Warning("SYSTEMTIME: {}", error.what());
    throw;
  }
}

std::optional<DateTime> SYSTEMTIME::ReadDateTime() const {
  try {
    return GetDateTime();
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace MsgStruct
