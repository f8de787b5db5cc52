// The names of the device preferences that more than one part of the game uses.
#pragma once

namespace Keys {

inline constexpr const char* LoginType = "LoginType";
inline constexpr const char* IsSemiAuto = "IsSemiAuto";
inline constexpr const char* IsAutoSkill = "isAutoSkill";
inline constexpr const char* ControlMode = "controlMode";
inline constexpr const char* BackGroundVolume = "backGroundVolume";
inline constexpr const char* EffectVolume = "effectVolume";
inline constexpr const char* ShowDevLog = "ShowDevLog";
inline constexpr const char* UserDeviceUID = "UserDeviceUID";
inline constexpr const char* UserGoogleUID = "UserGoogleUID";

}  // namespace Keys
