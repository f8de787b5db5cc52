// Julien, who fights with bombs, and his mine.
#pragma once

#include "battle/roster/missiles/ground_missiles.hpp"
#include "battle/units/monster_fsm.hpp"

class Julien : public MonsterFSM {
 public:
  VYR_COMPONENT(Julien, MonsterFSM, fakeBomb, fakeBobmTransformName);

  void Init() override;
  void OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3 skillPosition) override;
  Vec3 ChangeUseSkillPosition(AttackIndex index) override;

  Template fakeBomb;  // what he holds until his second skill goes off
  std::string fakeBobmTransformName;

 private:
  Routine RunawayCo(AttackAttributePtr blast);

  Ref<Node> fakeBobmTransform;
  Ref<Node> fakeBombGo;
  RoutineHandle RunawayCo_;
};

// Explodes under a unit of another side, or when its life runs out.
class JulienAttackMine : public SummonAtGroundMissile {
 public:
  VYR_COMPONENT(JulienAttackMine, SummonAtGroundMissile);

  void Init() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine ExplosionTimerCo();

  RoutineHandle _ExplosionTimerCo;
};
