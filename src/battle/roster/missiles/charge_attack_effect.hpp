// The base of the visuals that grow while a charged attack is held.
#pragma once

#include "engine/scene/component.hpp"

class ChargeAttackEffect : public Component {
 public:
  VYR_COMPONENT(ChargeAttackEffect, Component, damageAmount);

  virtual void Init(Ref<Node> parent) = 0;
  // From 0 to 1, in every frame of the charge.
  virtual void UpdateChargeAmount(float amount) = 0;
  virtual void EndEffect() = 0;
  // The damage factor of a charge that has come so far.
  virtual float DamageAmount(float amount) = 0;

  float damageAmount = 0.1f;
};
