// What a mine is made of: deposits to break, and what they drop. The last of either ends the run.
#pragma once

#include "battle/roster/field/attackable.hpp"
#include "battle/roster/field/getable_item.hpp"
#include "wire/records/stages.hpp"

class Mineral : public Attackable {
 public:
  VYR_COMPONENT(Mineral, Attackable, openEffect, crystalGo, mineralGo, enchantStoneGo, awakeStoneGo, onDamageEffectGo);

  void Init() override {}  // the spawner has set it up already
  void Init(const MsgStruct::Mineral& record, int64_t uid);
  bool OnDamage(bool isDefaultAttack, const AttackAttributePtr& attackAttribute, Vec3 damagedPosition) override;

  int maxHp = 0;
  int currentHp = 0;
  int defense = 0;  // takes nothing off a hit
  MsgStruct::Mineral mineralInfo;

 private:
  Template DropOf(Definition::MineralDropItemType kind) const;
  void ShowDamage(const AttackAttribute& hit) const;
  Routine BreakCo();

  Template openEffect;
  Template crystalGo, mineralGo, enchantStoneGo, awakeStoneGo;
  Template onDamageEffectGo;
  Template dropItem;
};

class MineDropItem : public GetableItem, public TriggerListener {
 public:
  VYR_COMPONENT(MineDropItem, GetableItem, dropItemType);

  DataType::DropItemType dropItemType = DataType::DropItemType::Mineral;

 private:
  void OnTriggerEnter(Collider& other) override;
};
