// How a design row, a level and equipment give an attack case its damage.
#pragma once

#include <optional>

#include "wire/definition/combat.hpp"

struct MonsterAttribute;
struct StatBonuses;

namespace Rules {

struct CaseDamage {
  int damage = 0;
  std::optional<int> critical;  // none keeps what the template says
};

CaseDamage FixedDamage(const MonsterAttribute& row, int slot, int skillLevel);
// For the enemies of the modes that scale them by the stage.
CaseDamage EnemyDamage(const MonsterAttribute& row, int slot, float stageAttWeight, bool isBoss, bool isGuildWar);
CaseDamage HeroDamage(const MonsterAttribute& row, int slot, int skillLevel, float addAtk, float enchantWeight,
                      const StatBonuses& bonuses);
// How long a buff lasts, from its row's function value.
float BenefitTime(float functionValue);

}  // namespace Rules

// Averages over the attacks that deal damage, for the hero windows.
namespace GlobalMethod {

float GetAttackDamage(const MonsterAttribute& monsterAttribute, Definition::DamageType damageType);
float GetCriticalPower(const MonsterAttribute& monsterAttribute);

}  // namespace GlobalMethod
