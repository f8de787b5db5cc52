#include "ui/player/game_day.hpp"

#include "base/strings.hpp"
#include "engine/services/preferences.hpp"
#include "engine/time/clock.hpp"
#include "wire/records/system_time.hpp"

namespace GlobalMethod {
namespace {

constexpr int hoursAheadOfUtc = 9;

DateTime DateOrZero(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  if (!DateTime::IsValid(year, month, day, hour, minute, second)) return {};
  return {year, month, day, hour, minute, second};
}

}  // namespace

DateTime GetNowTime() { return WallClock::UtcNow().AddHours(hoursAheadOfUtc); }

DateTime GetDayLastTime(DateTime day) { return day.Date().AddDays(1); }

DateTime GetDayLastTime() { return GetDayLastTime(GetNowTime()); }

DateTime GetSavedDateTime(const std::string& key) {
  const std::string saved = Preferences::GetString(key);
  const auto parts = Split(saved, '-');
  if (parts.size() != 3) return {};
  const auto number = [&](size_t index) { return ParseNumber<int>(parts[index]).value_or(0); };
  return DateOrZero(number(0), number(1), number(2));
}

DateTime SystemTimeToDateTime(const MsgStruct::SYSTEMTIME& time) {
  return DateOrZero(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}

}  // namespace GlobalMethod
