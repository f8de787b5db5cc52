/*
 * Hands one growth table to both the charge effect and the shot, so that both grow by the same
 * figures, and widens the shot's trails with the charge.
 */
#include "battle/roster/characters/heroes/ellin.hpp"

namespace {

// Only the shot has the spikes.
constexpr ChargeGrowth frost[]{
    {"Ring1", 2, 5.5f}, {"Ring2", 1.5f, 3.3f}, {"BigSphere", 1, 2}, {"FrostSpikes", 0.2f, 1.3f}};
constexpr Vec3 beforeBow{-0.5f, 0, 0};

}  // namespace

EllinAttackChargeEffect::EllinAttackChargeEffect() : GrowingChargeEffect(frost, beforeBow) {}

EllinAttack2Missile::EllinAttack2Missile() : ChargedMissile(frost) {}

void EllinAttack2Missile::Init() {
  constexpr float trailWidth = 0.2f, trailGain = 0.6f;
  ChargedMissile::Init();
  // A chargeAmount of 0.5 gives both trails a start width of 0.2 + 0.6 * 0.5 = 0.5.
  trail1->startWidth = trail2->startWidth = trailWidth + trailGain * attackCase->chargeAmount;
}
