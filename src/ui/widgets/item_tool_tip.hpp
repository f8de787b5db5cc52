// The card of an item or rune icon: `icon.GetOrAdd<ItemToolTip>()->SetItemInfo(row)`.
#pragma once

#include "ui/widgets/held_card.hpp"
#include "wire/definition/items.hpp"
#include "wire/records/heroes.hpp"

struct ItemAttribute;
struct RuneAttribute;

// Describes either an item or a rune at a time; itemType says which pair of fields below is
// current, and the other pair may be left from earlier use.
class ItemToolTip : public HeldCard {
 public:
  VYR_COMPONENT(ItemToolTip, HeldCard);

  void SetItemInfo(const MsgStruct::ItemInfo& item);
  void SetItemInfo(const ItemAttribute& row);
  void SetRuneInfo(const MsgStruct::RuneInfo& rune);
  void SetRuneInfo(const RuneAttribute& row);

  // The three strings are results and are overwritten.
  void ShowItemInfo(std::string& itemName, std::string& equipClass, std::string& statInfo) const;
  void ShowRuneInfo(std::string& itemName, std::string& equipClass, std::string& statInfo) const;

 private:
  Template CardTemplate() const override;
  // Ignores the icon's position: the card always stands at -185 in x and +60 in y from it.
  Vec2 CardOffset(Vec2) const override { return {-cardDistance.x, cardDistance.y}; }
  void Fill(Node& card) const override;

  MsgStruct::ItemInfo itemInfo;
  // Points into a row owned elsewhere, like runeAttribute below.
  const ItemAttribute* itemAttribute = nullptr;
  MsgStruct::RuneInfo runeInfo;
  const RuneAttribute* runeAttribute = nullptr;
  Definition::ItemType itemType = Definition::ItemType::None;
};
