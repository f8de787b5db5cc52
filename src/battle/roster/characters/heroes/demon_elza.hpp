// DemonElza, who crowns a streak of basic attacks on one target with a cursed blow.
#pragma once

#include "battle/units/monster_fsm.hpp"

class DemonElza : public MonsterFSM {
 public:
  VYR_COMPONENT(DemonElza, MonsterFSM);

  static constexpr int SPECIAL_ATTACK_COUNT = 4;

  void OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3 skillPosition) override;

 private:
  int defaultAttackCount = 0;  // the first blow at a new target does not count
  Ref<MonsterFSM> previousDefaultAttackTarget;
};
