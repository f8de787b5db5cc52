// The goblin trainer, who opens a battle by calling his dog, and the dog that he sets on his enemies.
#pragma once

#include "battle/units/monster_fsm.hpp"

class GoblinTrainer : public MonsterFSM {
 public:
  VYR_COMPONENT(GoblinTrainer, MonsterFSM);

  void StartState() override;
  void OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3 skillPosition) override;
};

class GoblinDog : public MonsterFSM {
 public:
  VYR_COMPONENT(GoblinDog, MonsterFSM);

  // Its trainer gives no more orders.
  void CallBeforDie() override;
};
