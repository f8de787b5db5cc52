// The zombie, whose first skill is a leap and three bites.
#pragma once

#include "battle/units/monster_fsm.hpp"
#include "engine/physics/collider.hpp"

class Zombie : public MonsterFSM, public TriggerListener {
 public:
  VYR_COMPONENT(Zombie, MonsterFSM, effect2Obj, attackReadySound, attackBiteSound, InitMotion);

  void Init() override;
  void OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3 skillPosition) override;
  // A search that has begun still ends in its leap.
  void SkillCancel() override;
  void CallBeforDie() override;

  void InitMotion();
  // Widens its collider for a moment to feel for a victim, and then leaps.
  void Move();
  void Bite();
  void DamageToTarget();

  Ref<Node> _effect2Obj;  // stays on the last victim

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine ZombieBiteCo();
  Routine LeapCo();
  void LeapTo(Vec3 point, float seconds);

  Template effect2Obj;
  Sound attackReadySound;
  Sound attackBiteSound;
  AttackAttributePtr attackAttribute;
  int skillNum = 1;
  Vec3 arrivePosition{0};
  Vec3 oriBoxColliderSize{0};
  Vec3 boxColliderChangeSize{0};
  Vec3 boxColliderChangeCenter{0, 0, 2.3f};
  RoutineHandle _ZombieBiteCo;
  Ref<MonsterFSM> targetMonster;
  bool isFindenemy = false;
  Tween moveId;
};
