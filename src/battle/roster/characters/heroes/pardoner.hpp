// Pardoner, whose first skill heals everyone around him.
#pragma once

#include "battle/roster/characters/healing_ground.hpp"
#include "battle/units/monster_fsm.hpp"

class Pardoner : public MonsterFSM {
 public:
  VYR_COMPONENT(Pardoner, MonsterFSM);

  void OverideBattleAttack(int64_t& targetIndex, AttackIndex index) override;
};

// Heals once, and is gone.
class PardonerRangeHeal : public HealingGround {
 public:
  VYR_COMPONENT(PardonerRangeHeal, HealingGround);

  void Init() override;
};
