/*
 * Gives the first skill a laser effect after a charge, and uses the state hook only to clear that
 * effect away; the wanted state passes through unchanged.
 */
#include "battle/roster/characters/monsters/prism_up.hpp"

#include "ui/objects.hpp"

MonsterFSM::State PrismUp::OverrideChangeState(State wanted) {
  RemoveLaser();
  return wanted;
}

void PrismUp::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM>, Vec3) {
  if (used->attackIndex == AttackIndex::Skill1Attack) Restart(LaserC0_, LaserCo());
}

Routine PrismUp::LaserCo() {
  constexpr float chargeSeconds = 1.8f;
  co_await Seconds(chargeSeconds);
  // The prism may have died while it was charging.
  if (IsDead()) co_return;
  const Ref<Node> lens = node().Find("Transform/Bip001/Bip001 Pelvis/Bone002");
  // Without that bone the laser starts above the prism's position, at height 1.
  const Vec3 origin = lens ? lens->position() : WithY(position(), 1);
  laserEffectCopy = GlobalMethod::ABInstantiate(laserEffectGo, origin, node().rotation());
}

void PrismUp::RemoveLaser() {
  if (laserEffectCopy) laserEffectCopy->Destroy();
}
