// The ways to sign in and the limits of an account.
#pragma once

#include "base/enum.hpp"

namespace Definition {

VYR_ENUM(OSType, uint32_t, IOS, AOS, ONESTORE)
VYR_ENUM(ConnectType, int32_t, None, DeviceID, GoogleToken, Apple, GoogleID)
VYR_ENUM(EditorLoginType, int32_t, DeviceID, GoogleID)

inline constexpr const char* DEFALULT_LANGUAGE = "English";

inline constexpr int MAX_VIP_LEVEL = 15;
inline constexpr int MAX_ACCOUNT_LEVEL = 50;
inline constexpr int NICKNAME_MIN_LENGTH = 2;
inline constexpr int NICKNAME_MAX_LENGTH = 16;

inline constexpr int STAMINA_RECHARGE_SECOND = 360;  // for one point
inline constexpr int STAMINA_REFRESH_TIME = 6;

}  // namespace Definition
