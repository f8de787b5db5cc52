/*
 * Centres the first skill on its caster, and heals his side in a single pass on arrival.
 */
#include "battle/roster/characters/heroes/pardoner.hpp"

void Pardoner::OverideBattleAttack(int64_t& targetIndex, AttackIndex index) {
  if (index != AttackIndex::Skill1Attack) return;
  targetIndex = myIndex;
  useSkillPosition = position();
}

void PardonerRangeHeal::Init() {
  Missile::Init();
  // Without an attacker nobody is healed, but the node still goes.
  if (attacker()) HealSide(attackAttribute->damage, attackAttribute->functionRange);
  node().Destroy();
}
