// Ollga and Talisa, who turn on the nearest enemy once the dash of their third skill has landed.
#pragma once

#include "battle/units/monster_fsm.hpp"

class Dasher : public MonsterFSM {
 public:
  VYR_COMPONENT(Dasher, MonsterFSM);

  void OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3 skillPosition) override;

 private:
  Routine RetargetCo(float delay);
};

class Ollga : public Dasher {
 public:
  VYR_COMPONENT(Ollga, Dasher);
};

class Talisa : public Dasher {
 public:
  VYR_COMPONENT(Talisa, Dasher);
};
