// Sope, who carries a blessed circle through the battle, and her healing cross.
#pragma once

#include "battle/roster/characters/healing_ground.hpp"
#include "battle/units/monster_fsm.hpp"

class Sope : public MonsterFSM {
 public:
  VYR_COMPONENT(Sope, MonsterFSM);

  void Init() override;

 private:
  void OnCreate() override;

  Child<> passiveArea{this, "PassiveArea"};
};

// Heals after each interval. An interval that begins within its life is seen through.
class SopeCross : public HealingGround {
 public:
  VYR_COMPONENT(SopeCross, HealingGround);

  void Init() override;
  void MessageDestroy() override;

 private:
  void OnFrame() override;
  Routine HealingCo();

  RoutineHandle _HealingCo;
  int oneHealAmount = 0;
  float lifeEndTime = 0;
  float healInterval = 0;
  float healRange = 0;
};
