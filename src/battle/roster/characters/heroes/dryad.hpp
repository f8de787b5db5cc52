// Dryad, who throws the ball of light that she carries, and her charged shot.
#pragma once

#include "battle/roster/characters/charged_shot.hpp"
#include "battle/units/monster_fsm.hpp"

class Dryad : public MonsterFSM {
 public:
  VYR_COMPONENT(Dryad, MonsterFSM, ballEffectName);

  void Init() override;
  void OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3 skillPosition) override;
  // Scatters her flowers about the point halfway to her reach.
  Vec3 ChangeUseSkillPosition(AttackIndex index) override;

  std::string ballEffectName;

 private:
  Routine DefaultAttackCo(float throwTime, float clipTime);
  Routine EnergyBallCo(float emptySeconds);
  Routine EmptyHandCo(float seconds);

  Ref<Node> ballEffectGo;
  std::vector<Ref<Particles>> ballPaticles;
  RoutineHandle _DefaultAttackCo;
  RoutineHandle _EnergyBallCo;
};

class DryadAttackChargeEffect : public GrowingChargeEffect {
 public:
  VYR_COMPONENT(DryadAttackChargeEffect, GrowingChargeEffect);

  DryadAttackChargeEffect();
};

class DryadAttack3Missile : public ChargedMissile {
 public:
  VYR_COMPONENT(DryadAttack3Missile, ChargedMissile);

  DryadAttack3Missile();
};
