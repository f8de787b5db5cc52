// The base of the things on the ground that heal their caster's side.
#pragma once

#include "battle/roster/missiles/ground_missiles.hpp"

class HealingGround : public SummonAtGroundMissile {
 public:
  VYR_COMPONENT(HealingGround, SummonAtGroundMissile);

 protected:
  // The side of a `Solo` caster is the caster alone.
  void HealSide(int amount, float range) const;
};
