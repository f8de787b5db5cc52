// What the Ents fight with: the walking bomb, and their king's striking and grabbing roots.
#pragma once

#include "battle/roster/missiles/missile.hpp"

class Animator;
class Model;
class NavAgent;

// Tossed to its destination, it runs after its target until its fuse has burnt down.
class EntBomb : public Missile {
 public:
  VYR_COMPONENT(EntBomb, Missile);

  void Init() override;
  void FollowTarget();
  void Explosion();

 private:
  Routine FollowTargetCo();

  Ref<Animator> animator;
  Ref<NavAgent> navMeshAgent;
  Ref<Model> skinnedMeshRenderer;
  float endTime = 2;  // the fuse's length until it lands, and then the time of the explosion
  RoutineHandle _FollowTargetCo;
};

// A trigger below a ground marker. After a delay the marker goes and the trigger's animation starts.
class EntKingTrigger : public Component, public TriggerListener {
 public:
  void Init(AttackAttributePtr record, float delayTime);

 protected:
  void Reveal(Node& marker);
  void Hit(MonsterFSM& unit) const;

 private:
  virtual Routine RevealCo(float delayTime) = 0;
  virtual void OnEnemyEnter(MonsterFSM& enemy) = 0;
  void OnTriggerEnter(Collider& other) override;

  AttackAttributePtr attackAttribute;
};

// Hits an enemy each time it enters.
class EntKingAttack3Trigger : public EntKingTrigger {
 public:
  VYR_COMPONENT(EntKingAttack3Trigger, Component);

 private:
  Routine RevealCo(float delayTime) override;
  void OnEnemyEnter(MonsterFSM& enemy) override { Hit(enemy); }
};

// Holds one of the first enemies to enter, and squeezes it for as long as it exists.
class EntKingAttack4Trigger : public EntKingTrigger {
 public:
  VYR_COMPONENT(EntKingAttack4Trigger, Component);

 private:
  Routine RevealCo(float delayTime) override;
  void OnEnemyEnter(MonsterFSM& enemy) override;
  Routine DamageCo();

  bool isDamageCo = false;
  std::vector<Ref<MonsterFSM>> targets;
};
