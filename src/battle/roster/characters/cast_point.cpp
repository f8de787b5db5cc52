/*
 * Switches the unit to ground targeting, then steps the full distance along the direction, even
 * past a nearer enemy.
 */
#include "battle/roster/characters/cast_point.hpp"

#include "battle/units/monster_fsm.hpp"

Vec3 AimAtGroundAhead(MonsterFSM& unit, float distance) {
  unit.attackTargetType = AttackTargetType::Ground;
  const Ref<MonsterFSM> enemy = unit.NearestEnemy();
  return unit.position() + distance * (enemy ? Normalized(enemy->position() - unit.position()) : unit.node().forward());
}
