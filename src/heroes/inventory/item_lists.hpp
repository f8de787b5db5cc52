// Which items and runes a list shows, and in what order. Runes without a row are never listed.
#pragma once

#include <vector>

#include "wire/definition/items.hpp"
#include "wire/records/heroes.hpp"

class GlobalData;
struct PlayerState;

enum class InventoryMode { View, View_Sell, EquipItem, EquipRune };

// Lists run from the highest keys down, and `sortValue3` counts most. Ties keep the order of the player state.
struct ItemSortBox {
  int sortValue1;
  int sortValue2;
  int sortValue3;
  MsgStruct::ItemInfo itemInfo;
};

struct RuneSortBox {
  int sortValue1;
  int sortValue2;
  int sortValue3;
  MsgStruct::RuneInfo runeInfo;
};

// What suits the purpose is listed before the rest.
template <class Box>
struct SplitList {
  std::vector<Box> suited;
  std::vector<Box> others;
};

struct ListFilter {
  InventoryMode mode = InventoryMode::View;
  Definition::ItemType tab = Definition::ItemType::None;
  // In the two equip modes.
  MsgStruct::HeroInfo hero;
  int slotNumber = 0;
};

namespace Rules {

// Whether any hero wears it. The exception counts as free.
bool IsEquipedItem(const PlayerState& player, int64_t findItemUid, int64_t exceptItemUid);
bool IsEquipedRune(const PlayerState& player, int64_t findRuneUid, int64_t exceptRuneUid);

SplitList<ItemSortBox> ListItems(const GlobalData& tables, const PlayerState& player, const ListFilter& filter);
SplitList<RuneSortBox> ListRunes(const GlobalData& tables, const PlayerState& player, const ListFilter& filter);
// The runes that can be fed to this one. Those of its own stat suit best.
SplitList<RuneSortBox> ListMaterials(const GlobalData& tables, const PlayerState& player,
                                     const MsgStruct::RuneInfo& fed);

}  // namespace Rules
