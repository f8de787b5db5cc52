// The game's day, which turns at midnight of UTC+9 wherever the device is.
#pragma once

#include <string>

#include "base/date_time.hpp"

namespace MsgStruct {
struct SYSTEMTIME;
}

namespace GlobalMethod {

DateTime GetNowTime();
// The midnight that ends that day, or today.
DateTime GetDayLastTime(DateTime day);
DateTime GetDayLastTime();
// A preference of the form "2024-1-5"; the zero date for anything else.
DateTime GetSavedDateTime(const std::string& key);
// The zero date for one that does not exist.
DateTime SystemTimeToDateTime(const MsgStruct::SYSTEMTIME& time);

}  // namespace GlobalMethod
