// Missiles that come down on a point, or lie there.
#pragma once

#include "battle/roster/missiles/missile.hpp"

// Falls on its destination, and hurts the area there.
class MeteoMissile : public Missile {
 public:
  VYR_COMPONENT(MeteoMissile, Missile);

  Definition::MissileType Kind() const override { return Definition::MissileType::Meteo; }
  void Init() override;

  Vec3 startPoint{0};

 private:
  void OnFrame() override;
  virtual void Land() { EffectDamageToRange(); }
};

// A meteor that hurts only the first thing in its way.
class PhysicMeteoMissile : public MeteoMissile {
 public:
  VYR_COMPONENT(PhysicMeteoMissile, MeteoMissile);

  void DamageToTarget(Node& target) override { HitAndStop(target); }

 private:
  void Land() override {}
};

// Thrown to pass its destination after `moveTime`. It bursts on the ground or on a wall, and on nothing else.
class ArcMissile : public Missile {
 public:
  VYR_COMPONENT(ArcMissile, Missile, gravity, moveTime);

  Definition::MissileType Kind() const override { return Definition::MissileType::Arc; }
  void Init() override;
  void OnTriggerEnter(Collider& other) override;
  // Where it is now on its curve, and on one that would follow its target.
  Vec3 NoneTargetPos() const;
  Vec3 TargetPos() const;

  float gravity = 9;
  float moveTime = 0.5f;

 private:
  void OnFrame() override;

  Vec3 moveVector{0};
  Vec3 startPoint{0};
  float moveStartTime = 0;
};

// Glides to its destination by its record's speed in percent of the way each frame.
class SplashToGroundMissile : public Missile {
 public:
  VYR_COMPONENT(SplashToGroundMissile, Missile);

  Definition::MissileType Kind() const override { return Definition::MissileType::SplashToGround; }
  void Init() override;

 private:
  void OnFrame() override;

  int updateCount = 0;
  Vec3 startPoint{0};
};

// Lies where it was put until its life is over.
class SummonAtGroundMissile : public Missile {
 public:
  VYR_COMPONENT(SummonAtGroundMissile, Missile);

  Definition::MissileType Kind() const override { return Definition::MissileType::SummonAtGround; }

 protected:
  // Hurts its area after each interval, also while its tail fades.
  Routine PulseCo(float interval);
};

class SummonAtGroundDelayDamage : public SummonAtGroundMissile {
 public:
  VYR_COMPONENT(SummonAtGroundDelayDamage, SummonAtGroundMissile, delayDamageTime);

  void Init() override;

 private:
  Routine DamageCo();

  float delayDamageTime = 0;
};

class SummonAtGroundDotDamage : public SummonAtGroundMissile {
 public:
  VYR_COMPONENT(SummonAtGroundDotDamage, SummonAtGroundMissile, delayDamageTime, DamageInterval);

  void Init() override;

 private:
  Routine DamageCo();

  float delayDamageTime = 0;
  float DamageInterval = 0;  // above 0, it replaces the usual interval
  float damageInterval = 0.5f;
};

// Pulses at its record's function interval; a `BlackHoll` record then pulls its victims in.
class BlackHollMissile : public SummonAtGroundMissile {
 public:
  VYR_COMPONENT(BlackHollMissile, SummonAtGroundMissile);

  void Init() override;
};
