/*
 * Builds the inventory's lists from the player state and the static tables, without changing
 * either. Each list function walks one map, drops what may not appear, puts every remaining entry
 * among the suited or the others, and sorts the two halves separately. Only the equip modes judge
 * items and runes against a hero; in other modes all that is listed counts as suited. The material
 * list judges runes against the rune to be fed instead.
 */
#include "heroes/inventory/item_lists.hpp"

#include "base/stable_sort.hpp"
#include "content/tables/global_data.hpp"
#include "content/tables/growth_rules.hpp"
#include "heroes/holdings.hpp"
#include "net/player_state.hpp"

namespace Rules {
namespace {

using namespace Definition;
using MsgStruct::HeroInfo;
using MsgStruct::RuneInfo;

// The member pointer picks the slot list, so items and runes share one search over all heroes.
bool IsWorn(const PlayerState& player, WireList<int64_t> HeroInfo::* slots, int64_t uid) {
  return std::ranges::any_of(player.heroInfoMap,
                             [&](const auto& hero) { return std::ranges::count(hero.second.*slots, uid) > 0; });
}

// The UseableItem tab gathers four types, None lets every type through, and any other tab takes
// just its own type.
bool IsOnTab(ItemType type, ItemType tab) {
  using enum ItemType;
  if (tab == UseableItem) return type == key || type == UseableItem || type == Item || type == ExpItem;
  return tab == None || type == tab;
}

template <class Box>
SplitList<Box> Sorted(SplitList<Box> list) {
  // Tuples compare from the left, so sortValue3 decides first. An item with limitLv 30 and grade 2
  // comes before one with limitLv 20 and grade 5; the grade matters only between equal levels, and
  // the id after that.
  const auto keys = [](const Box& box) { return std::tuple(box.sortValue3, box.sortValue2, box.sortValue1); };
  StableSort(list.suited, std::greater(), keys);
  StableSort(list.others, std::greater(), keys);
  return list;
}

void Place(SplitList<RuneSortBox>& list, const RuneAttribute& row, const RuneInfo& rune, bool suits) {
  (suits ? list.suited : list.others)
      .push_back({static_cast<int>(row.valueType), static_cast<int>(row.runeType), rune.lv, rune});
}

}  // namespace

bool IsEquipedItem(const PlayerState& player, int64_t findItemUid, int64_t exceptItemUid) {
  return findItemUid != exceptItemUid && IsWorn(player, &HeroInfo::equipedItemUIDs, findItemUid);
}

bool IsEquipedRune(const PlayerState& player, int64_t findRuneUid, int64_t exceptRuneUid) {
  return findRuneUid != exceptRuneUid && IsWorn(player, &HeroInfo::equipedRuneUIDs, findRuneUid);
}

SplitList<ItemSortBox> ListItems(const GlobalData& tables, const PlayerState& player, const ListFilter& filter) {
  const bool isEquipping = filter.mode == InventoryMode::EquipItem;
  // The item already in the slot being filled stays in the list, though it is worn. Outside that
  // mode the exception is 0, so worn items are left out.
  const int64_t inSlot = isEquipping ? InSlot(filter.hero.equipedItemUIDs, filter.slotNumber) : 0;
  const MonsterAttribute& heroRow = tables.MonsterAttributeMap(filter.hero.iD);

  SplitList<ItemSortBox> list;
  for (const auto& [uid, item] : player.itemInfoMap) {
    const ItemAttribute& row = tables.ItemAttributeMap(item.iD);
    if (item.count == 0 || !IsOnTab(row.itemType, filter.tab) || IsEquipedItem(player, uid, inSlot)) continue;
    const bool suits = !isEquipping || JudgeFit(row, heroRow, filter.hero.lv, filter.slotNumber) == Fit::Fits;
    (suits ? list.suited : list.others).push_back({row.id, row.itemGrade, row.limitLv, item});
  }
  return Sorted(std::move(list));
}

SplitList<RuneSortBox> ListRunes(const GlobalData& tables, const PlayerState& player, const ListFilter& filter) {
  const bool isEquipping = filter.mode == InventoryMode::EquipRune;
  const int64_t inSlot = isEquipping ? InSlot(filter.hero.equipedRuneUIDs, filter.slotNumber) : 0;
  const RuneType heroElement = tables.MonsterAttributeMap(filter.hero.iD).runeType;

  SplitList<RuneSortBox> list;
  for (const auto& [uid, rune] : player.runeInfoMap) {
    const RuneAttribute* row = tables.RuneAttributeMap(rune.runeID);
    if (!row || IsEquipedRune(player, uid, inSlot)) continue;
    // A rune of another element is still listed when equipping, but among the others.
    Place(list, *row, rune, !isEquipping || row->runeType == heroElement);
  }
  return Sorted(std::move(list));
}

SplitList<RuneSortBox> ListMaterials(const GlobalData& tables, const PlayerState& player, const RuneInfo& fed) {
  const RuneAttribute* fedRow = tables.RuneAttributeMap(fed.runeID);
  if (!fedRow) return {};

  SplitList<RuneSortBox> list;
  for (const auto& [uid, rune] : player.runeInfoMap) {
    const RuneAttribute* row = tables.RuneAttributeMap(rune.runeID);
    // Feeding keeps to one rune type. The rune itself is skipped, and so is each worn rune,
    // because the exception passed is 0.
    if (!row || row->runeType != fedRow->runeType || uid == fed.uid || IsEquipedRune(player, uid, 0)) continue;
    Place(list, *row, rune, row->valueType == fedRow->valueType);
  }
  return Sorted(std::move(list));
}

}  // namespace Rules
