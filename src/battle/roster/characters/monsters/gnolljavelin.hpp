// The gnoll that throws javelins in a high arc: one at a time, or a rain of them into a marked square.
#pragma once

#include "battle/units/monster_fsm.hpp"
#include "engine/physics/collider.hpp"

class Gnolljavelin : public MonsterFSM {
 public:
  VYR_COMPONENT(Gnolljavelin, MonsterFSM, javelinObj, dumyObj, showAttackRange);

  void OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3 skillPosition) override;
  void CallBeforDie() override;
  // Throws an unseen lead, and just after it the javelin, which keeps its nose on the lead.
  Routine InstantiateJavelin(Vec3 arrival, float delay);

  Ref<Node> _showAttackRange;

 private:
  void OnDestroy() override { RemoveMarker(); }
  void RainOn(Vec3 center);
  Ref<Node> Throw(const Template& source, const char* name, Ref<Node> lead, Vec3 arrival);
  void RemoveMarker();

  Template javelinObj;
  Template dumyObj;
  Template showAttackRange;
  AttackAttributePtr attackAttribute;
  AttackIndex currentAttackIndex = AttackIndex::DefaultAttack;
};

// Hits the first enemy in its way, or else sticks in the ground for a while.
class Javelin : public Component, public TriggerListener {
 public:
  VYR_COMPONENT(Javelin, Component);

  static constexpr char leadName[] = "_dummy";
  static constexpr char shaftName[] = "_javelinObj";

  // The lead itself has none.
  void Init(Ref<Node> lead, Vec3 arrival, AttackAttributePtr record);

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine AimCo();
  void Land();
  void Darken();

  AttackAttributePtr attackAttribute;
  RoutineHandle movingCo;
  Ref<Node> dummy;
  Tween hideTweenID;
};
