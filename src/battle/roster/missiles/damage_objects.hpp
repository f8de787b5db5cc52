// Things that hurt without flying: blades, explosions and pools of poison.
#pragma once

#include "battle/roster/missiles/attack_object.hpp"
#include "engine/physics/collider.hpp"

// Hits each enemy unit that it touches, once for every entry.
class DamageObject : public Component, public TriggerListener {
 public:
  VYR_COMPONENT(DamageObject, Component);

  void Init(Ref<MonsterFSM> hero, const AttackCase& attackCase);

  Ref<MonsterFSM> attackerHero;
  AttackAttributePtr attackAttribute;

 private:
  void OnTriggerEnter(Collider& other) override;
};

// Hits every enemy in range in its first frame, and lingers for its record's life time.
class ExplosionDamage : public AttackObject {
 public:
  VYR_COMPONENT(ExplosionDamage, AttackObject);

  void DamageToMonster();

 private:
  void OnStart() override;
};

// Hits every enemy in range once a second, as a basic attack.
class PoisonArea : public AttackObject {
 public:
  VYR_COMPONENT(PoisonArea, AttackObject);

  void Init() override;

 private:
  Routine PulseCo();

  float initTIme = 0;
};

// Widens the sphere collider of its node.
class subCollider : public Component {
 public:
  VYR_COMPONENT(subCollider, Component);

 private:
  void OnCreate() override { sphere->radius = 1.6f; }

  Child<SphereCollider> sphere{this, ""};
};
