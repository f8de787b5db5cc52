// The field objects that have HP: barricades and goblin towers.
#pragma once

#include "battle/roster/field/attackable.hpp"

class Structure : public Attackable {
 public:
  VYR_COMPONENT(Structure, Attackable, maxHp, defence);

  // Scales its HP by the stage.
  void Init() override;

  int maxHp = 100;
  int currentHp = 0;
  int defence = 0;  // hits ignore it

 protected:
  // True while it still stands.
  bool Withstands(const AttackAttribute& hit);
};

class Barricade : public Structure {
 public:
  VYR_COMPONENT(Barricade, Structure, openEffect);

  bool OnDamage(bool isDefaultAttack, const AttackAttributePtr& attackAttribute, Vec3 damagedPosition) override;

 private:
  Routine BreakCo();

  Template openEffect;
};

// Carries up to two guards, who fight on from the ground when it falls.
class Tower : public Structure {
 public:
  VYR_COMPONENT(Tower, Structure, monster1, monster2, explosionEffect);

  void Init() override;
  bool OnDamage(bool isDefaultAttack, const AttackAttributePtr& attackAttribute, Vec3 damagedPosition) override;
  static Ref<MonsterFSM> SpawnMonster(const Template& guard, int64_t uid, Vec3 spawnPosition);
  static void GoDownMonster(MonsterFSM& guard);

  Ref<MonsterFSM> monster1Copy;
  Ref<MonsterFSM> monster2Copy;

 private:
  void OnFrame() override;
  Routine BreakCo();

  Template monster1;
  Template monster2;
  Template explosionEffect;
  Child<> spawnPoint1{this, "SpawnPoint1"};
  Child<> spawnPoint2{this, "SpawnPoint2"};
};
