// Cario, and the boomerang that comes back to him.
#pragma once

#include "battle/roster/missiles/missile.hpp"
#include "battle/units/monster_fsm.hpp"

class Cario : public MonsterFSM {
 public:
  VYR_COMPONENT(Cario, MonsterFSM, GetBoomerang);

  // Only in the lobby does he keep the boomerang in his hand.
  void Init() override;
  // Plays the catch over whatever else he does.
  void GetBoomerang();

 private:
  RoutineHandle GetBoomerangCo;
};

// Flies straight for a moment, and then curves back to its thrower, hitting all that it passes.
class CarioBoomerang : public Missile {
 public:
  VYR_COMPONENT(CarioBoomerang, Missile, delayTime);

  void Init() override;
  void OnTriggerEnter(Collider& other) override;
  void DamageToTarget(Node& target) override { EffectDamageToTarget(target, false); }

  float delayTime = 0.5f;

 private:
  void OnFrame() override;

  float startTime = 0;
  bool isFollowMode = false;
};
