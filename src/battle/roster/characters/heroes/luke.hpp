// Luke, whom lightning guards and who heals himself over time, with the objects that belong to him.
#pragma once

#include "battle/units/monster_fsm.hpp"

class Luke : public MonsterFSM {
 public:
  VYR_COMPONENT(Luke, MonsterFSM, lightningAttackRange, lightningAttackInterval, lightningAttackRatio,
                lightAttackEffect, lightAttackOndamageEffect, lukeHealGo);

  void Init() override;
  void CallBeforDie() override;
  // The more he is hurt, the likelier he aims at himself.
  void OverideBattleAttack(int64_t& targetIndex, AttackIndex index) override;
  void OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3 skillPosition) override;
  Vec3 ChangeUseSkillPosition(AttackIndex index) override;

  float lightningAttackRange = 3;
  float lightningAttackInterval = 1;
  float lightningAttackRatio = 70;  // the percent chance that a pulse spares a unit
  Template lightAttackEffect;
  Template lightAttackOndamageEffect;
  Template lukeHealGo;

 private:
  Routine AroundLightningAttackCo();
  void StrikeAround(const AttackAttributePtr& bolt);

  RoutineHandle AroundLightningAttackCo_;
  RoutineHandle HealCo_;
};

// Heals one unit over time, and then goes.
class LukeHeal : public Component {
 public:
  VYR_COMPONENT(LukeHeal, Component);

  void Init(Ref<MonsterFSM> unit);

 private:
  Routine HealCo();

  Ref<MonsterFSM> toFsm;
};

// Three blades, its first children, that swing out, circle and draw in again.
class LukeWeaponGroup : public Component {
 public:
  VYR_COMPONENT(LukeWeaponGroup, Component);

  void Init(const Ref<MonsterFSM>& attackerHero, const AttackCase& attackCase);
};

// One blade, which spins about itself.
class LukeWeapon : public Component {
 public:
  VYR_COMPONENT(LukeWeapon, Component);

 private:
  void OnStart() override;
};

// Only marks its node.
class BuffObject : public Component {
 public:
  VYR_COMPONENT(BuffObject, Component);
};
