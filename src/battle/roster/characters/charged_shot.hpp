// A charged attack's visual and its shot, whose particles grow with the charge by a table of the character's.
#pragma once

#include <span>

#include "battle/roster/missiles/charge_attack_effect.hpp"
#include "battle/roster/missiles/straight_missiles.hpp"

// The size of one child's particles without any charge, and what a full charge adds to it.
struct ChargeGrowth {
  const char* child;
  float base;
  float gain;
};

class GrowingChargeEffect : public ChargeAttackEffect {
 public:
  VYR_COMPONENT(GrowingChargeEffect, ChargeAttackEffect);

  void Init(Ref<Node> parent) override;
  void UpdateChargeAmount(float amount) override;
  float DamageAmount(float amount) override;
  void EndEffect() override { node().Destroy(); }

 protected:
  GrowingChargeEffect(std::span<const ChargeGrowth> growths, Vec3 offset) : growths(growths), offset(offset) {}

 private:
  std::span<const ChargeGrowth> growths;
  Vec3 offset;
};

// Its size, reach and damage follow the charge of its attack case.
class ChargedMissile : public PierceDotDamageMissile {
 public:
  VYR_COMPONENT(ChargedMissile, PierceDotDamageMissile);

  void Init() override;

 protected:
  explicit ChargedMissile(std::span<const ChargeGrowth> growths) : growths(growths) {}

 private:
  std::span<const ChargeGrowth> growths;
};
