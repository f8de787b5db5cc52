// Ellin's charged frost shot. She herself is a plain unit.
#pragma once

#include "battle/roster/characters/charged_shot.hpp"
#include "engine/render/trail.hpp"

// Adds no behaviour to its base: its constructor passes on the growth table and an offset.
class EllinAttackChargeEffect : public GrowingChargeEffect {
 public:
  VYR_COMPONENT(EllinAttackChargeEffect, GrowingChargeEffect);

  EllinAttackChargeEffect();
};

class EllinAttack2Missile : public ChargedMissile {
 public:
  VYR_COMPONENT(EllinAttack2Missile, ChargedMissile);

  EllinAttack2Missile();
  // Runs the base set-up first, then sets both trail widths from the attack case's charge.
  void Init() override;

 private:
  // Both trails are found by path, so the nodes must keep these names.
  Child<Trail> trail1{this, "Trails/Trail1"};
  Child<Trail> trail2{this, "Trails/Trail2"};
};
