/*
 * Carries a hit through its arithmetic: the critical roll, the rune matchup, the defence, and
 * whether it interrupts or staggers the victim, plus the score for a kill. RollHit writes its
 * result into the attack record; the other functions only return values. Draws are passed in, so
 * results can be repeated.
 */
#include "battle/units/rules/damage.hpp"

#include <algorithm>
#include <cmath>

#include "base/numbers.hpp"
#include "content/tables/unit_rows.hpp"

using Definition::RuneDamageType;
using Definition::RuneType;

namespace Rules {

void RollHit(AttackAttribute& hit, int draw) {
  hit.currentIsCritical = ChanceHolds(hit.criticalRate, draw);
  const int base = hit.currentIsCritical ? hit.criticalDamage : hit.damage;
  const double charge = hit.isChargeAttack ? hit.chargeDamageRatio : 1;
  // damageRatio is a percentage: 150 on a base of 200, with a buff of 1 and no charge, gives 300.
  // Truncation comes last, so fractions of the factors are not lost on the way.
  hit.currentRealDamage = Truncate(charge * (hit.damageRatio * 0.01 * base * hit.attackBuffAmount));
}

float RuneFactor(RuneType attacker, RuneType defender) {
  using enum RuneDamageType;
  switch (RuneMatchup(attacker, defender)) {
    case WaterToFire:
    case FireToNature:
    case NatureToWater: return 2;
    case WaterToNature:
    case FireToWater:
    case NatureToFire: return 0.5f;
    default: return 1;
  }
}

RuneDamageType RuneMatchup(RuneType attacker, RuneType defender) {
  using enum RuneDamageType;
  static constexpr RuneDamageType matchups[3][3]{{WaterToWater, WaterToFire, WaterToNature},
                                                 {FireToWater, FireToFire, FireToNature},
                                                 {NatureToWater, NatureToFire, NatureToNature}};
  const int row = static_cast<int>(attacker) - 1;
  const int column = static_cast<int>(defender) - 1;
  // The enum values count from 1, hence the shift. The row is checked before it is used to check
  // the column, and a value outside the table gives None, which RuneFactor treats as 1.
  return HasIndex(matchups, row) && HasIndex(matchups[row], column) ? matchups[row][column] : None;
}

int DamageAfterDefence(int damage, double defence, double penetration, double runeFactor) {
  constexpr double halving = Definition::HERO_DEFENSE_CONSTANT;
  // Capping penetration at 1 keeps the defence from turning negative and raising the damage.
  const double effective = defence * (1 - std::min(penetration, 1.0));
  // A defence equal to the constant halves the damage, so 300 becomes 150 at factor 1. More
  // defence keeps lowering it but never reaches zero before truncation.
  return Truncate(runeFactor * (halving / (effective + halving) * damage));
}

bool MayInterrupt(const HitTaken& hit) {
  if (hit.onBoss && (hit.onUnknockable || hit.isDefaultAttack)) return false;
  // A knock-back may interrupt another knock-back, but nothing interrupts a super skill.
  if (hit.duringSuperSkill || (hit.duringKnockBack && !hit.isKnockBack)) return false;
  return !(hit.isDefaultAttack && hit.isFromPlainMonster);
}

bool ResistsStiffness(std::span<const StiffResistanceAttribute> rows, int levelDeviation, bool isBoss, int draw) {
  if (rows.empty()) return false;
  // Takes the first row that covers the deviation, so rows must be sorted by ascending
  // levelDeviation. Beyond the last row, the last one applies.
  const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row.levelDeviation >= levelDeviation; });
  const StiffResistanceAttribute& row = found == rows.end() ? rows.back() : *found;
  // The rate is the share of hits that do stagger: at 0.25, draws from 26 to 99 are resisted.
  return (isBoss ? row.bossStiffRate : row.normalStiffRate) * 100 < static_cast<float>(draw);
}

int KillBonus(int damage, int victimMaxHp) {
  constexpr float step = 100;
  const float bonus = std::max(static_cast<float>(damage) + 0.1f * static_cast<float>(victimMaxHp), step);
  // 230 damage on a victim with 500 health gives 280, rounded to 300. In the default rounding mode
  // a half goes to the even hundred, so 250 gives 200.
  return Truncate(std::nearbyint(bonus / step) * step);
}

}  // namespace Rules
