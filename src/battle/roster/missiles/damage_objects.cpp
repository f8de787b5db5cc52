/*
 * Deals damage by touch, in one burst or in pulses. The burst and the pool search with
 * `EnemiesWithin` and remove their own node; the blade waits for its trigger and compares sides
 * itself.
 */
#include "battle/roster/missiles/damage_objects.hpp"

#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_fsm.hpp"

void DamageObject::Init(Ref<MonsterFSM> hero, const AttackCase& attackCase) {
  attackerHero = std::move(hero);
  attackAttribute = attackCase.attackAttributes.at(0);
}

void DamageObject::OnTriggerEnter(Collider& other) {
  const auto unit = other.Get<MonsterFSM>();
  // Until `Init` has set `attackerHero`, this returns before the record is read. A `Solo` blade
  // skips the comparison of tags.
  if (!unit || !attackerHero || (node().tag != keys::Solo && unit->tag() == attackerHero->tag())) return;
  if (!attackAttribute->attacker || attackAttribute->attacker == unit) return;
  unit->OnDamage(true, GlobalMethod::CurrentDamage(attackAttribute), node().position());
}

void ExplosionDamage::OnStart() {
  constexpr float plainLifeTime = 1;  // of a copy that was made only for its looks, without a record
  DamageToMonster();
  node().DestroyAfter(attackAttribute ? attackAttribute->lifeTime : plainLifeTime);
}

void ExplosionDamage::DamageToMonster() {
  if (!attackAttribute) return;
  for (const auto& unit : EnemiesWithin(attackAttribute->attackRange)) Hit(*unit, position());
}

void PoisonArea::Init() {
  initTIme = Time::Now();
  isDefaultAttack = true;
  Start(PulseCo());
}

Routine PoisonArea::PulseCo() {
  constexpr float interval = 1;
  // A wake within half a frame of the end counts as the end: a life time of 3 gives hits at about
  // 0, 1 and 2 seconds.
  while (initTIme + attackAttribute->lifeTime > Time::Now() + Time::Delta() / 2) {
    for (const auto& unit : EnemiesWithin(attackAttribute->attackRange)) Hit(*unit, position());
    co_await Seconds(interval);
  }
  node().Destroy();
}
