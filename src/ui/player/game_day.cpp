#include "ui/player/game_day.hpp"

#include "base/strings.hpp"
#include "engine/services/preferences.hpp"
#include "engine/time/clock.hpp"
#include "net/server_message.hpp"
#include "wire/records/system_time.hpp"

namespace GlobalMethod {
namespace {

constexpr int hoursAheadOfUtc = 9;

DateTime DateOrZero(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  if (!DateTime::IsValid(year, month, day, hour, minute, second)) return {};
  return {year, month, day, hour, minute, second};
}

}  // namespace

// Until the servers have said their time, the device's own UTC+9 stands in for it. Once they have, theirs counts even
// where the device's clock is a fraction of a second from it, so that every daily count turns at the same moment.
DateTime GetNowTime() {
  const bool knowsServerTime = ServerMessage::instance && ServerMessage::instance->knowsServerTime;
  return knowsServerTime ? ServerMessage::Now() : WallClock::UtcNow().AddHours(hoursAheadOfUtc);
}

// Also a clock set back across midnight turns the day, so that no window shows a count of another day.
void WatchGameDay() {
  static DateTime lastDay;
  const DateTime today = GetNowTime().Date();
  if (today == lastDay) return;
  const bool isFirstLook = lastDay == DateTime();
  lastDay = today;
  if (!isFirstLook) dayTurned.Raise();
}

DateTime ToLocalTime(DateTime gameTime) {
  const TimeSpan zone = TimeSpan::FromMinutes(std::round((WallClock::LocalNow() - WallClock::UtcNow()).TotalMinutes()));
  return gameTime.AddHours(-hoursAheadOfUtc) + zone;
}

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
