// The fence that the player holds in the defender mode. Its pieces share one store of HP.
#pragma once

#include "battle/roster/field/attackable.hpp"

class DefenderFenceGroup : public Component {
 public:
  VYR_COMPONENT(DefenderFenceGroup, Component, maxHp, defense);

  static inline Ref<DefenderFenceGroup> instance;

  // Also registers the pieces below it, which the first area's spawning would have swept from the registry.
  void Init();
  // The battle is lost when the fence falls.
  void OnDamage(int damage);

  int maxHp = 0;
  int currentHp = 0;
  int defense = 0;

 private:
  void OnCreate() override { instance = this; }
};

class DefenderFence : public Attackable {
 public:
  VYR_COMPONENT(DefenderFence, Attackable, openEffect);

  void ResisterAttackableObject() { Register(); }
  void Init() override { isRequiredObject = false; }
  bool OnDamage(bool isDefaultAttack, const AttackAttributePtr& attackAttribute, Vec3 damagedPosition) override;
  // It is the player's own, and never marked as a target.
  void EnemyOutlineAnimation() override {}
  void SetOutlineColor() override {}

 private:
  Template openEffect;
};
