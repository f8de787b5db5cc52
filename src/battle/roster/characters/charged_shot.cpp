/*
 * Sizes particles, damage and reach by a charge amount, with one growth table format for the
 * charging visual and the shot.
 */
#include "battle/roster/characters/charged_shot.hpp"

#include <numeric>

#include "engine/render/particles.hpp"

namespace {

void Grow(const Node& root, std::span<const ChargeGrowth> growths, float amount) {
  for (const auto& [child, base, gain] : growths) {
    // A child that is not found is skipped, so a table may name more than a node has.
    if (const auto particles = root.Find<Particles>(child)) particles->startSize = base + gain * amount;
  }
}

}  // namespace

void GrowingChargeEffect::Init(Ref<Node> parent) {
  if (!parent) return;
  node().SetParent(parent);
  node().SetLocalPosition(offset);
}

void GrowingChargeEffect::UpdateChargeAmount(float amount) { Grow(node(), growths, amount); }

float GrowingChargeEffect::DamageAmount(float amount) {
  constexpr float uncharged = 0.4f, gain = 0.6f;
  return damageAmount = uncharged + gain * amount;
}

void ChargedMissile::Init() {
  PierceDotDamageMissile::Init();
  const float charge = attackCase->chargeAmount;
  attackAttribute->chargeDamageRatio = charge;
  attackAttribute->isChargeAttack = true;
  Grow(node(), growths, charge);
  // No charge halves the reach, half a charge leaves 0.75 of it, and a full one keeps it whole.
  attackRange *= std::midpoint(charge, 1.f);
}
