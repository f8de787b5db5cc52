/*
 * Extends a homing shot: after the ordinary hit, a target that is already burning takes direct
 * damage as well, is slowed and has an explosion attached to it.
 */
#include "battle/roster/characters/heroes/lay.hpp"

#include "base/numbers.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/monster_movement.hpp"
#include "ui/objects.hpp"

void LayAttackGunPowder::DamageToTarget(Node& target) {
  HitAndStop(target, [this](MonsterFSM& unit) {
    Hit(unit, previousPosition);
    if (unit.isFireAddiction) BlowUp(unit);
  });
}

void LayAttackGunPowder::BlowUp(MonsterFSM& unit) const {
  constexpr float slowSeconds = 3, recoveryPerFrame = 0.005f;
  // Changes the record itself before it is passed on: 150 becomes 300.
  attackAttribute->currentRealDamage = Truncate(2.0 * attackAttribute->currentRealDamage);
  unit.OnDirectDamage(attackAttribute);
  unit.monsterMovement->ReductionSpeed(slowSeconds, recoveryPerFrame);

  // The damage and the slowing above do not depend on this effect.
  const Ref<Node> explosion = GlobalMethod::ABInstantiate(explosionGo);
  if (!explosion) return;
  explosion->SetParent(unit.centerGroundTr);
  explosion->SetLocalPosition(Axis::up);
}
