/*
 * On one target the fifth basic attack becomes the `Skill4Attack` case, then every fourth after
 * it; a new target sets the count back to 0.
 */
#include "battle/roster/characters/heroes/demon_elza.hpp"

#include "battle/units/monster_attack.hpp"

void DemonElza::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3) {
  if (used->attackIndex != AttackIndex::DefaultAttack) return;
  const bool isSameTarget = std::exchange(previousDefaultAttackTarget, target) == target;
  defaultAttackCount = isSameTarget ? defaultAttackCount + 1 : 0;
  if (defaultAttackCount < SPECIAL_ATTACK_COUNT) return;
  used = monsterAttack->attackCase.at(SlotOf(AttackIndex::Skill4Attack));
  defaultAttackCount = 0;
}
