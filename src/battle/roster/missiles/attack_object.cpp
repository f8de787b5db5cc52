/*
 * Tells friend from foe for an attack and passes its damage on. `EnemiesWithin` asks `IsEnemy`,
 * which asks `IsOwnSide`, so the node needs its tag before a search.
 */
#include "battle/roster/missiles/attack_object.hpp"

#include "battle/roster/field/attackable.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_fsm.hpp"

bool AttackObject::IsOwnSide(const Node& other) const { return node().tag != keys::Solo && other.tag == node().tag; }

bool AttackObject::IsEnemy(const MonsterFSM& unit) const {
  return attacker() && attacker() != &unit && !IsOwnSide(unit.node());
}

std::vector<Ref<MonsterFSM>> AttackObject::EnemiesWithin(float radius) const {
  // `auto` copies the list, so the registry keeps what is erased here. A unit at exactly `radius`
  // is out.
  auto units = MonsterFSM::All();
  std::erase_if(units,
                [&](const auto& unit) { return !IsEnemy(*unit) || Distance(unit->position(), position()) >= radius; });
  return units;
}

bool AttackObject::Hit(MonsterFSM& unit, Vec3 from) const {
  return unit.OnDamage(isDefaultAttack, GlobalMethod::CurrentDamage(attackAttribute), from);
}

bool AttackObject::Hit(Attackable& object, Vec3 from) const {
  return object.OnDamage(isDefaultAttack, GlobalMethod::CurrentDamage(attackAttribute), from);
}
