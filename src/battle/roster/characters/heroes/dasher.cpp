/*
 * The third skill needs at least one attribute, whose damage delay times the search; without a
 * find, the enemy stays unchanged.
 */
#include "battle/roster/characters/heroes/dasher.hpp"

void Dasher::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM>, Vec3) {
  if (used->attackIndex == AttackIndex::Skill3Attack) Start(RetargetCo(used->attackAttributes.at(0)->delayDamageTime));
}

Routine Dasher::RetargetCo(float delay) {
  co_await Seconds(delay);
  if (const auto enemy = FindNearestEnemy()) SetNearestEnemy(enemy);
}
