// The base of everything that an attack puts into the world to deal its damage.
#pragma once

#include "battle/units/attack_table.hpp"
#include "engine/scene/component.hpp"

class Attackable;

// Its creator gives its node the attacker's tag, fills the fields and calls `Init`.
class AttackObject : public Component {
 public:
  VYR_COMPONENT(AttackObject, Component, MessageDestroy);

  virtual void Init() {}
  virtual void MessageDestroy() { node().Destroy(); }

  Vec3 position() const { return node().position(); }
  // Absent once the attacker is gone, and for an object without a record.
  Ref<MonsterFSM> attacker() const { return attackAttribute ? attackAttribute->attacker : nullptr; }
  // True for what has its own tag, unless it is `Solo`.
  bool IsOwnSide(const Node& other) const;
  // Any unit but its attacker and its own side; none once its attacker is gone.
  bool IsEnemy(const MonsterFSM& unit) const;
  // In the registry's order, dead ones included.
  std::vector<Ref<MonsterFSM>> EnemiesWithin(float radius) const;
  // Each rolls the record anew.
  bool Hit(MonsterFSM& unit, Vec3 from) const;
  bool Hit(Attackable& object, Vec3 from) const;

  AttackAttributePtr attackAttribute;
  AttackIndex attackIndex = AttackIndex::DefaultAttack;
  bool isDefaultAttack = false;
  Vec3 desPos{0};
};
