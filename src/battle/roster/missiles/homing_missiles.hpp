// Missiles that steer toward a target.
#pragma once

#include "battle/roster/missiles/missile.hpp"

// Minds nothing but its target. Once that is gone, it flies on and hits whatever enemy is in its way.
class FollowMissile : public Missile {
 public:
  VYR_COMPONENT(FollowMissile, Missile);

  Definition::MissileType Kind() const override { return Definition::MissileType::Follow; }
  void OnTriggerEnter(Collider& other) override;
  void DamageToTarget(Node& target) override { EffectDamageToTarget(target, true); }

  bool isFollowMode = true;

 protected:
  void OnFrame() override;
};

// Hops from its target to the nearest next one.
class FollowChainMissile : public Missile {
 public:
  VYR_COMPONENT(FollowChainMissile, Missile, maxChainCount, chainDistance, isAllowOverlap);

  Definition::MissileType Kind() const override { return Definition::MissileType::FollowChain; }

  int curChainCount = 0;
  int maxChainCount = 0;
  float chainDistance = 0;
  bool isAllowOverlap = true;  // it may come back to an earlier victim

 private:
  void OnFrame() override;
  void Strike(Node& target);
  bool FindNextTarget();
  bool MayHopTo(const Node& candidate, int64_t uid) const;

  std::vector<int64_t> chainedGoUIDList;
  Ref<Node> lastOnDamageTarget;
};

// Explodes over its target unit.
class SplashFollowMissile : public Missile {
 public:
  VYR_COMPONENT(SplashFollowMissile, Missile);

  Definition::MissileType Kind() const override { return Definition::MissileType::SplashFollow; }

 private:
  void OnFrame() override;
};

// Flies straight for a moment, and then curves ever more tightly toward the nearest enemy.
class LinearThenFollow : public Missile {
 public:
  VYR_COMPONENT(LinearThenFollow, Missile, delayTime);

  Definition::MissileType Kind() const override { return Definition::MissileType::LinearThenFollow; }
  void Init() override;
  void DamageToTarget(Node& target) override { EffectDamageToTarget(target, true); }

  float delayTime = 0.5f;

 private:
  void OnFrame() override;
  void FindTarget();

  float startTime = 0;
  bool isFollowMode = false;
};
