/*
 * Sets the tower's own id before the base class is created, and turns every wanted state but
 * Attack, OnDamage, Freeze and Die into Idle.
 */
#include "battle/roster/characters/monsters/tower_monster_fsm.hpp"

void TowerMonsterFSM::OnCreate() {
  monsterId = towerMonsterID;
  MonsterFSM::OnCreate();
}

MonsterFSM::State TowerMonsterFSM::OverrideChangeState(State wanted) {
  using enum UnitState;
  constexpr float waitSeconds = 2;
  SetNearestEnemy(FindNearestEnemy());
  if (wanted == Attack || wanted == OnDamage || wanted == Freeze || wanted == Die) return wanted;
  fixIdleTime = waitSeconds;
  return Idle;
}
