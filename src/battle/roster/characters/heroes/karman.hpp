// Karman, whose second skill sets him ablaze for a while, with another basic attack.
#pragma once

#include "battle/units/monster_fsm.hpp"

class Karman : public MonsterFSM {
 public:
  VYR_COMPONENT(Karman, MonsterFSM, karman01FireTexName, karman02FireTexName, karman03FireTexName);

  static constexpr float changeTime = 6;  // with the shrinking at its end

  void Init() override;
  void OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3 skillPosition) override;

  Sprite karman01FireTexName;
  Sprite karman02FireTexName;
  Sprite karman03FireTexName;
  bool isEnhanceState = false;

 private:
  Routine PowerBodyCo();
  Routine ReturnCo();
  void SetEnhanced(bool enhance, float seconds);

  Vec3 oriScale{1};
  Sprite originalTexture;
  Sprite fireTexture;
  Ref<Model> skinnedMeshRenderer;
  RoutineHandle returning;  // of the latest use, which ends last
  Tween scaling;
};
