// Missiles that fly the way they face, and the spell that needs no flight.
#pragma once

#include "battle/roster/missiles/missile.hpp"

// Stops at the first unit or object. A shield can block it.
class LinearMissile : public Missile {
 public:
  VYR_COMPONENT(LinearMissile, Missile);

  Definition::MissileType Kind() const override { return Definition::MissileType::Linear; }
  void DamageToTarget(Node& target) override;

 private:
  void OnFrame() override;
  bool IsBlockedBy(const MonsterFSM& unit) const;
};

// Flies level and straight away from the parent of its effect point, whatever its target.
class LinearFixDirectionMissile : public LinearMissile {
 public:
  VYR_COMPONENT(LinearFixDirectionMissile, LinearMissile, initEffect);

  void Init() override;

 private:
  Template initEffect;
};

// Explodes on any touch, on the ground or, if its record says so, at its destination.
class SplashLinearMissile : public Missile {
 public:
  VYR_COMPONENT(SplashLinearMissile, Missile);

  Definition::MissileType Kind() const override { return Definition::MissileType::SplashLinear; }
  void DamageToTarget(Node& target) override;

 private:
  void OnFrame() override;
};

// Hurts everything that it passes.
class PierceMissile : public Missile {
 public:
  VYR_COMPONENT(PierceMissile, Missile);

  Definition::MissileType Kind() const override { return Definition::MissileType::Pierce; }
  void Init() override;
  void DamageToTarget(Node& target) override { EffectDamageToTarget(target, false); }

 private:
  void OnFrame() override;
};

// Grinds its way forward: it pauses on whatever it hurts, and hurts it again at intervals.
class PierceDotDamageMissile : public Missile {
 public:
  VYR_COMPONENT(PierceDotDamageMissile, Missile, dontMoveStepTime, disableStepTime);

  Definition::MissileType Kind() const override { return Definition::MissileType::PierceDot; }
  void Init() override;

  float dontMoveStepTime = 0.4f;
  float disableStepTime = 0.6f;
  float dontMoveTime = 0;
  float disableTime = 0;
  float attackRange = 0;

 protected:
  void OnFrame() override;

 private:
  bool DamageNearby();
};

// Acts on its target unit at once, as its record's function says.
class MagicMissile : public Missile {
 public:
  VYR_COMPONENT(MagicMissile, Missile);

  Definition::MissileType Kind() const override { return Definition::MissileType::Magic; }
  void Init() override;

 private:
  void Cast(MonsterFSM& target);
};
