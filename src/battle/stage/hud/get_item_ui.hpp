// Counts what a mine or defender run has gathered, for the HUD and for the run's end request.
#pragma once

#include "battle/roster/data_type.hpp"
#include "engine/scene/component.hpp"
#include "wire/definition/modes.hpp"

class Label;

class GetItemUI : public Component {
 public:
  VYR_COMPONENT(GetItemUI, Component, SetInstance);
  static inline Ref<GetItemUI> instance;

  void SetInstance();
  void Init(Definition::Mode mode);
  void AddItem(DataType::DropItemType itemType);
  // The gold of one monster of the defender waves.
  void AddCoin();

  int mineralCount = 0;
  int enchantStoneCount = 0;
  int awakeStoneCount = 0;
  int crystalCount = 0;
  int goldCount = 0;

 private:
  Child<Label> mineralCountText{this, "Tr/Mineral/Count"};
  Child<Label> enchantStoneCountText{this, "Tr/EnchantStone/Count"};
  Child<Label> awakeStoneCountText{this, "Tr/AwakeStone/Count"};
  Child<Label> crystalCountText{this, "Tr/Crystal/Count"};
  Child<Label> goldCountText{this, "Tr/Gold/Count"};
};
