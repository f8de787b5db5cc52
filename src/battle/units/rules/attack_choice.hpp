// Which attack a unit picks by itself, and whom a swing reaches.
#pragma once

#include <span>

#include "battle/units/attack_table.hpp"

namespace Rules {

struct Situation {
  float distance = 0;  // to the target
  bool isOnlyInAttackableRange = false;
  double sp = 0;
  bool mayUseSkills = true;  // false where they are left to the player
  bool enemyIsHero = false;
  bool enemyIsBoss = false;
};

struct Choice {
  AttackIndex index = AttackIndex::DefaultAttack;
  // The case that won the draw, if any. When none qualified, it is the one of longest reach, and `index` stays basic.
  const AttackCase* drawn = nullptr;
};

// `draw` runs from 0 to 1.
Choice ChooseAttack(std::span<const AttackCasePtr> cases, const Situation& situation, float draw);

// Whether a point at `offset` from a fan's centre lies in it. `angle` is the fan's whole width.
bool IsInFan(Vec3 offset, Vec3 facing, float range, float angle);

}  // namespace Rules
