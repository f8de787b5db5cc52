/*
 * Adds up equipment bonuses and turns them, with the design row, into a unit's defensive stats.
 * Pieces are fed one by one through AddStatValue, after which HeroStats combines the totals with
 * level and enchant factors. EnemyStats uses no equipment and scales the row by the battle's
 * weights instead.
 */
#include "battle/units/rules/stats.hpp"

#include "base/numbers.hpp"
#include "content/tables/global_data.hpp"

using Definition::Stat;

namespace {

constexpr float bossHpFactor = 4;
constexpr float guildWarBossHpFactor = 10;

float LevelledValue(int level, float value, Definition::ItemType type) {
  // An item adds its enchant value on top at any level. A rune multiplies instead: value 10 at
  // level 3 gives 10 + 2 * 10 = 30. Other types ignore the level.
  if (type == Definition::ItemType::Item) return value + GlobalData::GetItemEnchantValue(level, value);
  if (type == Definition::ItemType::Rune && level > 1) return value + static_cast<float>(level - 1) * value;
  return value;
}

// Each amount loses its fraction before it is added, so two pieces of 1.6 add 2, not 3. The float
// stats below keep their fractions.
void AddWhole(int& bonus, float amount) { bonus = Truncate(static_cast<double>(bonus) + Truncate(amount)); }

}  // namespace

// Totals only accumulate, so feeding the same piece twice counts it twice; a recalculation has to
// start from a fresh StatBonuses.
void StatBonuses::AddStatValue(int level, Stat stat, float value, Definition::ItemType type) {
  const float amount = LevelledValue(level, value, type);
  switch (stat) {
    case Stat::MaxHp: AddWhole(addItemMaxHp, amount); break;
    case Stat::MaxSp: AddWhole(addItemMaxSp, amount); break;
    case Stat::PhysicalDefense: AddWhole(addItemPhysicalDefense, amount); break;
    case Stat::MagicalDefense: AddWhole(addItemMagicalDefense, amount); break;
    case Stat::PhysicalAttack: AddWhole(addItemPhysicalAttack, amount); break;
    case Stat::MagicalAttack: AddWhole(addItemMagicalAttack, amount); break;
    case Stat::Speed: addItemSpeed += amount; break;
    case Stat::Dodge: addItemDodge += amount; break;
    case Stat::CriticalRate: addItemCriticalRate += amount; break;
    case Stat::CriticalPower: addItemCriticalPower += amount; break;
    case Stat::PhysicalPenetration: addItemPhysicalPenetration += amount; break;
    case Stat::MagicalPenetration: addItemMagicalPenetration += amount; break;
    case Stat::HpDrain: addItemHpDrain += amount; break;
    case Stat::StiffResistance: addItemStiffResistance += amount; break;
    case Stat::HpRegen: addItemHpRegen += amount; break;
    case Stat::SpRegen: addItemSpRegen += amount; break;
    // A stat without a total here is ignored silently.
    default: break;
  }
}

namespace Rules {

float EnchantWeight(int percent) { return static_cast<float>(percent) * 0.01f; }

DefensiveStats HeroStats(const MonsterAttribute& row, const HeroLevelAttribute& level, float enchantWeight,
                         const StatBonuses& bonuses) {
  const auto grown = [&](int bonus, float levelFactor, int base) {
    // Equipment stays outside the enchant weight: a bonus of 50, level factor 2, base 100 and
    // weight 1.5 give 50 + 1.5 * 200 = 350.
    return static_cast<float>(bonus) + enchantWeight * (levelFactor * static_cast<float>(base));
  };
  return {.maxHp = Truncate(grown(bonuses.addItemMaxHp, level.addHp, row.maxHp)),
          .maxSp = static_cast<double>(bonuses.addItemMaxSp) + Definition::HERO_DEFAULT_MAXSP,
          .physicalDefense = grown(bonuses.addItemPhysicalDefense, level.addDef, row.phygicalDefense),
          .magicalDefense = grown(bonuses.addItemMagicalDefense, level.addDef, row.magicalDefense),
          .dodge = row.dodge + bonuses.addItemDodge};
}

DefensiveStats EnemyStats(const MonsterAttribute& row, const EnemyScale& scale) {
  float hpFactor = 1;
  // Bosses whose row is not of type Monster keep a factor of 1. For the others, 1000 health at
  // weight 1.5 becomes 6000, or 15000 in a guild war.
  if (scale.isBoss && row.heroType == Definition::HeroType::Monster) {
    hpFactor = scale.isGuildWar ? guildWarBossHpFactor : bossHpFactor;
  }
  // The boss factor touches health alone, and maxSp keeps the struct's default.
  return {.maxHp = Truncate(hpFactor * (scale.hpWeight * static_cast<float>(row.maxHp))),
          .physicalDefense = scale.defWeight * static_cast<float>(row.phygicalDefense),
          .magicalDefense = scale.defWeight * static_cast<float>(row.magicalDefense),
          .dodge = row.dodge};
}

}  // namespace Rules
