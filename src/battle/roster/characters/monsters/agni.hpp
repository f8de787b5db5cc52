// The fire spirit, who burns whoever stands near him.
#pragma once

#include "battle/units/monster_fsm.hpp"

class Agni : public MonsterFSM {
 public:
  VYR_COMPONENT(Agni, MonsterFSM, fireAuraRange, fireAuraOnDamage);

  void InitStat() override;

 private:
  Routine FireCo(AttackAttributePtr burn);

  float fireAuraRange = 5;
  Template fireAuraOnDamage;
  RoutineHandle FireCo_;
};
