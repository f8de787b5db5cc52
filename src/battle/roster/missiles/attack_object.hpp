// The base of everything that an attack puts into the world to deal its damage.
#pragma once

#include "battle/units/attack_table.hpp"
#include "engine/scene/component.hpp"

// Its creator gives its node the attacker's tag, fills the fields and calls `Init`.
class AttackObject : public Component {
 public:
  VYR_COMPONENT(AttackObject, Component, MessageDestroy);

  virtual void Init() {}
  virtual void MessageDestroy() { node().Destroy(); }

  AttackAttributePtr attackAttribute;
  AttackIndex attackIndex = AttackIndex::DefaultAttack;
  bool isDefaultAttack = false;
  Vec3 desPos{0};
};
