// The arithmetic of a hit, from its roll to whether it staggers. A draw is a whole number from 0 to 99.
#pragma once

#include <span>

#include "battle/units/attack_table.hpp"
#include "wire/definition/items.hpp"

struct StiffResistanceAttribute;

namespace Rules {

constexpr bool ChanceHolds(double percent, int draw) { return percent > draw; }

// Writes the outcome into the record.
void RollHit(AttackAttribute& hit, int draw);

float RuneFactor(Definition::RuneType attacker, Definition::RuneType defender);
Definition::RuneDamageType RuneMatchup(Definition::RuneType attacker, Definition::RuneType defender);
// `penetration` is the share of the defence that does not count.
int DamageAfterDefence(int damage, double defence, double penetration, double runeFactor);

struct HitTaken {
  bool isDefaultAttack = false;
  bool isKnockBack = false;
  bool isFromPlainMonster = false;
  bool onBoss = false;
  bool onUnknockable = false;
  bool duringSuperSkill = false;
  bool duringKnockBack = false;
};

bool MayInterrupt(const HitTaken& hit);
// Whether a hero shrugs off a staggering hit, by how many levels the attacker is ahead.
bool ResistsStiffness(std::span<const StiffResistanceAttribute> rows, int levelDeviation, bool isBoss, int draw);

// The survival score of a killing blow, in whole hundreds.
int KillBonus(int damage, int victimMaxHp);

}  // namespace Rules
