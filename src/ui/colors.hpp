// The colours that windows and battles share.
#pragma once

#include "engine/math/color.hpp"

namespace DataType {

// As red, green and blue this is 57, 255 and 11, a bright green.
inline constexpr const char* colorGreedCode = "#39ff0b";
inline constexpr const char* colorYellowCode = "#ffd200";

inline constexpr Color colorTr = Color::Bytes(255, 255, 255, 0);
// An alpha of 80 out of 255 is about 31 percent.
inline constexpr Color colorTr20 = Color::Bytes(255, 255, 255, 80);
// An even grey at about 71 percent brightness, not a black.
inline constexpr Color colorBlack70 = Color::Bytes(180, 180, 180);
inline constexpr Color colorContent = Color::Bytes(227, 202, 180);

inline constexpr Color PoisonColor = Color::Bytes(18, 154, 19);
inline constexpr Color IceColor = Color::Bytes(0, 213, 255);
inline constexpr Color FireColor = Color::Bytes(255, 119, 103);
// Equal to `IceColor`, so colour alone does not tell the two effects apart.
inline constexpr Color FearColor = Color::Bytes(0, 213, 255);

inline constexpr Color SelectedEnemyTeamOutlineColor = Color::Bytes(255, 0, 0);
inline constexpr Color UnSelectedEnemyTeamOutlineColor = Color::Bytes(38, 38, 38);
inline constexpr Color chargeBarColor = Color::Bytes(255, 195, 0);

}  // namespace DataType
