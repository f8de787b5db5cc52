// Pick-ups: what heroes collect by walking into it.
#pragma once

#include "base/ordered_map.hpp"
#include "battle/roster/data_type.hpp"
#include "engine/physics/collider.hpp"

class MonsterFSM;

class GetableItem : public Component {
 public:
  VYR_COMPONENT(GetableItem, Component);

  static inline OrderedMap<int64_t, Ref<GetableItem>> getableItemMap;
  static inline int64_t initUID = 2000;  // the last id given out
  // A snapshot of the registered pick-ups that still exist.
  static std::vector<Ref<GetableItem>> All();

  Vec3 position() const { return node().position(); }
  // Takes the next id.
  void Register();
  void Unregister() { getableItemMap.erase(objectUID); }

  int64_t objectUID = 0;
  Vec3 dropPosition{0};  // where it lands
};

// Food restores HP, and a potion SP.
class SupplyFood : public GetableItem, public TriggerListener {
 public:
  VYR_COMPONENT(SupplyFood, GetableItem, dropItemType);

  void HpUp(MonsterFSM& targetHero) const;
  static void SpUp(MonsterFSM& targetHero);

  DataType::DropItemType dropItemType = DataType::DropItemType::FoodSmall;

 private:
  void OnCreate() override { Start(LifeCo()); }
  void OnTriggerEnter(Collider& other) override;
  Routine LifeCo();

  Child<BoxCollider> boxCollider{this, ""};
};
