// A hero's stats as the detail window lists them: what the hero has by itself, and what is added to that.
#pragma once

#include <string>

#include "battle/units/rules/stats.hpp"
#include "wire/records/heroes.hpp"

class GlobalData;
struct PlayerState;

struct StatTable {
  StatTable(const GlobalData& tables, const PlayerState& player, const MsgStruct::HeroInfo& hero);

  // Rich text, for parchment.
  std::string ToText() const;

  const MonsterAttribute& row;
  int baseHp = 0;
  int basePhysicalDefense = 0;
  int baseMagicalDefense = 0;
  float basePhysicalAttack = 0;
  float baseMagicalAttack = 0;
  // From equipment, awake pieces and runes, summed as in battle, and from the enchant level.
  StatBonuses additions;
};

// The colours of stat lines.
namespace StatInk {

inline constexpr const char* label = "#595045";
inline constexpr const char* base = "#948574";
inline constexpr const char* addition = "#88bd68";

}  // namespace StatInk
