// The wraith, whose first skill marks a lane and then sweeps along it.
#pragma once

#include "battle/units/monster_fsm.hpp"
#include "engine/physics/collider.hpp"

class Wraith : public MonsterFSM, public TriggerListener {
 public:
  VYR_COMPONENT(Wraith, MonsterFSM, wraithReadyGo, wraithSkill2Move2Go, onDamageObj, wraithShowAttack);

  void Init() override;
  void OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3 skillPosition) override;
  void SkillCancel() override;
  void CallBeforDie() override;

  void BeforeAttackMotion(const AttackAttribute& record);
  void RushAttack();

  Ref<Node> _wraithReadyGo;
  Ref<Node> _effect2Obj;
  Ref<Node> _wraithShowAttack;
  bool isRushAttacking = false;  // from the launch until a second after it has come to rest

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine WraithRushCo();
  void SweepThrough(MonsterFSM& unit);
  void Halt(bool isBlocked);
  void EndRush();

  Template wraithReadyGo;
  Template wraithSkill2Move2Go;
  Template onDamageObj;
  Template wraithShowAttack;
  AttackAttributePtr attackAttribute;
  Vec3 oriBoxColliderSize{0};
  Vec3 boxColliderChangeSize{0};
  Vec3 arrivePosition{0};
  RoutineHandle _WraithRushCo;
  Tween leanID;
  Tween lingering;
};
