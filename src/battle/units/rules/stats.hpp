// How design rows, levels and equipment add up to a unit's defensive stats.
#pragma once

#include "wire/definition/combat.hpp"
#include "wire/definition/items.hpp"

struct HeroLevelAttribute;
struct MonsterAttribute;

// What items, runes and awakening pieces add.
struct StatBonuses {
  // `level` is a rune's level or an item's enchant level.
  void AddStatValue(int level, Definition::Stat stat, float value, Definition::ItemType type);

  int addItemMaxHp = 0;
  int addItemMaxSp = 0;
  float addItemSpeed = 0;
  int addItemPhysicalDefense = 0;
  int addItemMagicalDefense = 0;
  float addItemDodge = 0;
  int addItemPhysicalAttack = 0;
  int addItemMagicalAttack = 0;
  float addItemCriticalRate = 0;
  float addItemPhysicalPenetration = 0;  // a share of the target's defence
  float addItemMagicalPenetration = 0;
  float addItemHpDrain = 0;  // percent of the damage dealt
  float addItemCriticalPower = 0;
  float addItemStiffResistance = 0;  // percent
  float addItemHpRegen = 0;
  float addItemSpRegen = 0;
};

struct DefensiveStats {
  int maxHp = 100;
  double maxSp = Definition::HERO_DEFAULT_MAXSP;
  float physicalDefense = 0;
  float magicalDefense = 0;
  double dodge = 0;  // percent
};

namespace Rules {

// How much a battle strengthens its enemies.
struct EnemyScale {
  float hpWeight = 1;
  float defWeight = 1;
  bool isBoss = false;
  bool isGuildWar = false;
};

float EnchantWeight(int percent);
DefensiveStats HeroStats(const MonsterAttribute& row, const HeroLevelAttribute& level, float enchantWeight,
                         const StatBonuses& bonuses);
DefensiveStats EnemyStats(const MonsterAttribute& row, const EnemyScale& scale);

}  // namespace Rules
