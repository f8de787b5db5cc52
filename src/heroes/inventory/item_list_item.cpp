/*
 * Fills one row with an item or a rune and passes a tap on it to the panel that the window's mode
 * calls for. Both Init methods first store the record and its table row, then hand a face and its
 * colours to one shared drawing step. That step leaves the content hidden and the row unmarked,
 * and the lazy row shows the content later.
 */
#include "heroes/inventory/item_list_item.hpp"

#include "content/tables/global_data.hpp"
#include "heroes/inventory/faces.hpp"
#include "heroes/inventory/inventory_window.hpp"
#include "heroes/inventory/item_sell_ui.hpp"
#include "ui/colors.hpp"

namespace {

constexpr Color unsuited{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void ItemListItem::InitItemBox(const MsgStruct::ItemInfo& item, bool isEquipable) {
  boxType = BoxType::Item;
  ItemInfo = item;
  // Has to be set before IsSoulStone below, which reads the item type through this pointer.
  itemAttribute = &GlobalData::instance->ItemAttributeMap(item.iD);
  Face face = FaceOf(item);
  if (IsSoulStone()) face.frame = {"UI/UIMain/IconLifeMask"};
  const Color tint = isEquipable ? Colors::white : unsuited;
  Draw(face, tint, tint);
}

void ItemListItem::InitRuneBox(const MsgStruct::RuneInfo& rune, bool isEquipable) {
  boxType = BoxType::Rune;
  runeInfo = rune;
  runeAttribute = GlobalData::instance->RuneAttributeMap(rune.runeID);
  Draw(FaceOf(rune), isEquipable ? Colors::white : unsuited, isEquipable ? DataType::colorContent : unsuited);
}

bool ItemListItem::IsSoulStone() const {
  return !IsRune() && itemAttribute->itemType == Definition::ItemType::SoulStone;
}

void ItemListItem::Draw(const Face& face, Color tint, Color markColor) {
  iconGroup->Hide();
  face.Draw(*Icon, *itemMaskImage, *ItemCount);
  Icon->color = itemMaskImage->color = tint;
  ItemCount->color = markColor;
  itemMask->SetEnabled(IsSoulStone());
  HideSelectMark();
}

void ItemListItem::DrawSelectMark(bool isSelected) {
  if (IsSoulStone()) {
    IconBG->SetSprite({isSelected ? "UI/UIMain/IconLifeLabelSelection" : "UI/UIMain/IconLifeLabel"});
  } else {
    IconBG->SetSprite({isSelected ? "UI/UIMain/ItemIconBgSelection" : ""});
  }
}

// While selling, the tap goes to the sell panel and not to the info panels, so one row class
// serves both uses.
void ItemListItem::MessageShowItemInfo() {
  if (InventoryWindow::instance->Mode == InventoryMode::View_Sell) return ItemSellUI::instance->ShowItemInfo(*this);
  InventoryWindow::instance->ShowItemInfo(*this);
}
