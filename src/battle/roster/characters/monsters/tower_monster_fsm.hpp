// The guard on a tower, who shoots from where he stands and never moves.
#pragma once

#include "battle/units/monster_fsm.hpp"

class TowerMonsterFSM : public MonsterFSM {
 public:
  VYR_COMPONENT(TowerMonsterFSM, MonsterFSM, towerMonsterID);

  State OverrideChangeState(State wanted) override;

 private:
  void OnCreate() override;

  int towerMonsterID = 0;
};
