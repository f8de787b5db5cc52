// Sean's ice stone. He himself is a plain unit.
#pragma once

#include "battle/roster/missiles/missile.hpp"

// Rises, flies to the end of its attack's reach, and shatters on what it touches into a cone of splinters.
class SeanIceStoneMissile : public Missile {
 public:
  VYR_COMPONENT(SeanIceStoneMissile, Missile);

  void Init() override;
  void DamageToTarget(Node& target) override;

 private:
  void OnFrame() override;
  Routine RiseCo();
  Routine SplinterCo();

  Ref<Node> firstOnDamagedMonster;  // the splinters spare it
};
