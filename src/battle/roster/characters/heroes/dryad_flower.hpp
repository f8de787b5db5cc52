// The flower that Dryad plants as a turret, and the seeds that it shoots.
#pragma once

#include "battle/roster/jobs/job.hpp"
#include "battle/roster/missiles/ground_missiles.hpp"
#include "battle/roster/missiles/homing_missiles.hpp"

class Animator;

class FlowerCanonMissile : public FollowMissile {
 public:
  VYR_COMPONENT(FlowerCanonMissile, FollowMissile);

  Ref<Node> FlowCanonTr;  // its turret

 private:
  Ref<Node> Shooter() const override { return FlowCanonTr; }
};

// Rises, shoots at intervals for its record's life time, and withers.
class DryadFlower : public SummonAtGroundMissile {
 public:
  VYR_COMPONENT(DryadFlower, SummonAtGroundMissile, canon, onDamageEffectObject, attackDelayTime);

  enum class State { None, Idle, Attack, Die };

  void Init() override;
  State state() const { return _state; }
  void SetState(State wanted);
  // Takes the first enemy in range that the registry lists, which need not be the nearest.
  bool FindEnemy();

  Template canon;
  Template onDamageEffectObject;
  float attackDelayTime = 3;
  Ref<MonsterFSM> nearestEnemy;

 private:
  void OnDestroy() override { stateJob.Kill(); }
  Routine Idling();
  Routine Attacking();
  Routine Withering();
  Ref<FlowerCanonMissile> LoadSeed() const;
  // Returns the clip's length.
  float Play(const std::string& clip) const;

  Child<> canonPosition{this, "canonPosition"};
  Ref<Animator> animator;
  State _state = State::None;
  Job stateJob;
  float lastAttackTime = 0;
  float generateTime = 0;
};
