/*
 * Works out an attack slot's damage from its design row for fixed, enemy and hero units, and
 * averages a row's attacks for display. The three damage functions return a CaseDamage, whose
 * critical part is computed from the already truncated normal damage where it is set at all. The
 * slot indexes the row's parallel arrays and is not checked here.
 */
#include "battle/units/rules/attack_damage.hpp"

#include <limits>

#include "base/numbers.hpp"
#include "battle/units/rules/stats.hpp"
#include "content/tables/unit_rows.hpp"

using Definition::DamageType;

namespace {

int SkillBonus(const MonsterAttribute& row, int slot, int skillLevel) {
  // Level 1 adds nothing. At level 4 a growth of 10.5 gives 31.5, truncated to 31.
  return Truncate(row.attackAddDamages[slot] * static_cast<float>(skillLevel - 1));
}

int Sum(int a, int b) { return Truncate(static_cast<double>(a) + b); }

float MeanOverAttacks(const MonsterAttribute& row, auto valueOf) {
  float sum = 0, count = 0;
  for (int slot = 0; slot < MonsterAttribute::attackSlots; ++slot) {
    const std::optional<float> value = valueOf(slot);
    // A skipped slot counts neither in the sum nor in the divisor, so empty slots don't pull the
    // mean down.
    if (row.attackDamages[slot] <= 0 || !value) continue;
    sum += *value;
    ++count;
  }
  return count > 0 ? sum / count : 0;
}

}  // namespace

namespace Rules {

CaseDamage FixedDamage(const MonsterAttribute& row, int slot, int skillLevel) {
  // Leaves `critical` empty, so the template's value stands.
  return {Sum(SkillBonus(row, slot, skillLevel), row.attackDamages[slot])};
}

CaseDamage EnemyDamage(const MonsterAttribute& row, int slot, float stageAttWeight, bool isBoss, bool isGuildWar) {
  const float bossFactor = !isBoss ? 1 : isGuildWar ? 2 : 1.2f;
  const int damage = Truncate(bossFactor * stageAttWeight * static_cast<float>(row.attackDamages[slot]));
  // A boss's critical hits get its factor a second time.
  return {damage, Truncate(bossFactor * row.attackCriticalDamages[slot] * static_cast<float>(damage))};
}

CaseDamage HeroDamage(const MonsterAttribute& row, int slot, int skillLevel, float addAtk, float enchantWeight,
                      const StatBonuses& bonuses) {
  const float grown = addAtk * static_cast<float>(row.attackDamages[slot]) * enchantWeight;
  // The enchant weight scales the row's damage but not the skill bonus, nor the item attack added
  // below. With addAtk 1.5, base 100, weight 1 and a skill bonus of 20, this is 170; 30 physical
  // attack from items makes a physical slot 200. Other damage types get no item attack.
  int damage = Truncate(static_cast<float>(SkillBonus(row, slot, skillLevel)) + grown);
  if (row.attackDamageTypes[slot] == DamageType::Physical) damage = Sum(damage, bonuses.addItemPhysicalAttack);
  if (row.attackDamageTypes[slot] == DamageType::Magical) damage = Sum(damage, bonuses.addItemMagicalAttack);
  const float criticalPower = row.attackCriticalDamages[slot] + bonuses.addItemCriticalPower;
  return {damage, Truncate(criticalPower * static_cast<float>(damage))};
}

float BenefitTime(float functionValue) {
  constexpr float usualTime = 5, forever = -1;
  // Exactly -1 means without end. Zero and other negative values fall back to the usual time.
  if (functionValue == forever) return std::numeric_limits<float>::max();
  return functionValue > 0 ? functionValue : usualTime;
}

}  // namespace Rules

namespace GlobalMethod {

float GetAttackDamage(const MonsterAttribute& monsterAttribute, DamageType damageType) {
  const MonsterAttribute& row = monsterAttribute;
  // Refusing slots of the other damage types keeps them out of the divisor too. Two matching
  // attacks of 2 x 100 and 1 x 50 average to 125.
  return MeanOverAttacks(row, [&](int slot) -> std::optional<float> {
    if (row.attackDamageTypes[slot] != damageType) return std::nullopt;
    return row.attackCounts[slot] * static_cast<float>(row.attackDamages[slot]);
  });
}

float GetCriticalPower(const MonsterAttribute& monsterAttribute) {
  return MeanOverAttacks(monsterAttribute, [&](int slot) { return monsterAttribute.attackCriticalDamages[slot]; });
}

}  // namespace GlobalMethod
