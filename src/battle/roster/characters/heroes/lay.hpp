// Lay's gunpowder, which blows up on a burning target. He himself is a plain unit.
#pragma once

#include "battle/roster/missiles/homing_missiles.hpp"

class LayAttackGunPowder : public FollowMissile {
 public:
  VYR_COMPONENT(LayAttackGunPowder, FollowMissile, explosionGo);

  void DamageToTarget(Node& target) override;

  Template explosionGo;

 private:
  void BlowUp(MonsterFSM& unit) const;
};
