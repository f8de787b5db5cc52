// Odis, who sends one arrow into the sky before a volley comes down.
#pragma once

#include "battle/units/monster_fsm.hpp"

class Odis : public MonsterFSM {
 public:
  VYR_COMPONENT(Odis, MonsterFSM, chargeEffectName, toSkyArrow);

  void InitStat() override;
  void OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3 skillPosition) override;

  std::string chargeEffectName;
  Template toSkyArrow;

 private:
  Routine SplashArrowBombCo(AttackAttributePtr volley);

  Ref<Node> chargeEffect;
  RoutineHandle _SplashArrowBombCo;
};

// Only for the eye: it climbs until it is out of sight.
class OdisAttack2toSkyArrow : public Component {
 public:
  VYR_COMPONENT(OdisAttack2toSkyArrow, Component, speed);

  float speed = 30;

 private:
  void OnFrame() override;
};
