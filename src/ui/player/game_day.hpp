// The game's day, which turns at midnight of UTC+9 wherever the device is, by the servers' clock.
#pragma once

#include <string>

#include "base/date_time.hpp"
#include "base/signal.hpp"

namespace MsgStruct {
struct SYSTEMTIME;
}

namespace GlobalMethod {

// The servers' time, which is UTC+9: every daily count turns by it.
DateTime GetNowTime();
// Raised once, on the first frame of a new game day; windows that show a daily count redraw it.
inline Signal<> dayTurned;
// Raises `dayTurned` when the day has changed since the last call; the host of the helpers calls it every frame.
void WatchGameDay();
// The servers' time as the device's clock shows it.
DateTime ToLocalTime(DateTime gameTime);
// The midnight that ends that day, or today.
DateTime GetDayLastTime(DateTime day);
DateTime GetDayLastTime();
// A preference of the form "2024-1-5"; the zero date for anything else.
DateTime GetSavedDateTime(const std::string& key);
// The zero date for one that does not exist.
DateTime SystemTimeToDateTime(const MsgStruct::SYSTEMTIME& time);

}  // namespace GlobalMethod
