// One item or rune in the inventory's list.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/mask.hpp"
#include "heroes/window_parts.hpp"
#include "wire/records/heroes.hpp"

struct Face;
struct ItemAttribute;
struct RuneAttribute;

// A row keeps copies of its record and pointers into the tables. The Init methods set boxType, and
// the rest of the row relies on it to know which pair of fields holds data.
class ItemListItem : public LazyRow {
 public:
  enum class BoxType { Item, Rune };
  VYR_COMPONENT(ItemListItem, LazyRow, MessageShowItemInfo);

  // What cannot be equipped is drawn darker.
  void InitItemBox(const MsgStruct::ItemInfo& item, bool isEquipable);
  void InitRuneBox(const MsgStruct::RuneInfo& rune, bool isEquipable);
  void ShowSelectMark() { DrawSelectMark(true); }
  void HideSelectMark() { DrawSelectMark(false); }
  void MessageShowItemInfo();
  void DestorySelf() { node().Destroy(); }

  bool IsRune() const { return boxType == BoxType::Rune; }
  // Reads the uid of the active kind only, since the other record may be stale or blank. An item
  // and a rune are told apart by boxType, not by this number.
  int64_t uid() const { return IsRune() ? runeInfo.uid : ItemInfo.uID; }

  BoxType boxType = BoxType::Item;
  // Only those of its own type are set.
  MsgStruct::ItemInfo ItemInfo;
  const ItemAttribute* itemAttribute = nullptr;
  MsgStruct::RuneInfo runeInfo;
  const RuneAttribute* runeAttribute = nullptr;

 private:
  // The drawing step hides this same group, so a freshly filled row stays blank until this is
  // called with true.
  void ShowContent(bool show) override { iconGroup->SetShown(show); }

  bool IsSoulStone() const;
  void Draw(const Face& face, Color tint, Color markColor);
  void DrawSelectMark(bool isSelected);

  Child<> iconGroup{this, "Group"};
  Child<Mask> itemMask{this, "Group/Mask"};
  Child<Image> itemMaskImage{this, "Group/Mask"};
  Child<Image> Icon{this, "Group/Mask/Icon"};
  Child<Image> IconBG{this, "Group/IconBG"};
  Child<Label> ItemCount{this, "Group/Count"};
};
