// The living prism, whose first skill ends in a laser.
#pragma once

#include "battle/units/monster_fsm.hpp"

class PrismUp : public MonsterFSM {
 public:
  VYR_COMPONENT(PrismUp, MonsterFSM, laserEffectGo);

  State OverrideChangeState(State wanted) override;
  void OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3 skillPosition) override;

  Ref<Node> laserEffectCopy;  // only for the eye: the attack case deals the damage

 private:
  void OnDestroy() override { RemoveLaser(); }
  Routine LaserCo();
  void RemoveLaser();

  Template laserEffectGo;
  RoutineHandle LaserC0_;
};
