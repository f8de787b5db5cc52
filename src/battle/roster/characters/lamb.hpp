// A lamb that stands in for a unit for a while. It is a child of that unit, named "Lamb".
#pragma once

#include "battle/units/attack_table.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/tween.hpp"

class Animator;
class Model;

class Lamb : public Component {
 public:
  VYR_COMPONENT(Lamb, Component, ChangeLamb, LambDestroy);

  // Hides and freezes the unit, and wanders about with it.
  void ChangeLamb();
  // Gives the unit its body and its control back.
  void LambDestroy();
  float DurationKind() const;
  // Only the reaction: it deals no damage.
  void OnDamage(bool isDefaultAttack, const AttackAttribute& hit, Vec3 from);
  void LambPlayAnimation(const std::string& clipName);

 private:
  Routine WanderCo();
  Routine RecoverCo();
  void Halt();
  void MoveUnit(Vec3 desPos, float seconds, Ease ease);

  Ref<MonsterFSM> monsterFsm;
  Ref<Model> meshRenderer;  // the unit's body
  Ref<Animator> lambAnimator;
  std::string lambPreviousClipName;
  RoutineHandle lambMoveAiCo;
  Tween moveId;
};
