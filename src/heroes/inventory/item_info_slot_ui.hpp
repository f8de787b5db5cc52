// One of the inventory's two info panels: the item or rune of a row, with the buttons that the mode allows.
#pragma once

#include "heroes/inventory/item_list_item.hpp"
#include "heroes/inventory/item_lists.hpp"

class ItemInfoSlotUI : public Component {
 public:
  using BoxType = ItemListItem::BoxType;
  VYR_COMPONENT(ItemInfoSlotUI, Component);

  static std::string GetUseTextExplain(int itemID);

  void Init(std::string slotName);
  void ResetUI();
  // Clears the panel if that is the kind it last showed.
  void ResetBoxType(BoxType type);
  // An item always has its buttons.
  void SettingItemInfo(ItemListItem& row, InventoryMode mode, bool isShowButton);
  // After a rune enchant, which may have used this rune up.
  void RefreshRuneSlot();

  // Absent once the list has been rebuilt, though the panel goes on showing what it did.
  Ref<ItemListItem> slotSelectItem() const;
  // Whether the row is that of the item or rune on show.
  bool Shows(const ItemListItem& row) const { return row.boxType == boxType && row.uid() == shownUID; }

 private:
  void ClearTexts();
  void ShowFace(const Face& face, bool isSoulStone);
  void ShowItemInfo(const ItemListItem& row, InventoryMode mode);
  void ShowEquipment(const ItemListItem& row, InventoryMode mode);
  void ShowRuneInfo(const MsgStruct::RuneInfo& rune, InventoryMode mode, bool isShowButton);
  void ButtonSetting(InventoryMode mode);
  void ShowEnchantButton(bool isBright);
  void HideAllInfoButton();

  Child<Label> SlotName{this, "SlotName"};
  Child<Label> Name{this, "Name"};
  Child<Mask> ItemMask{this, "Mask"};
  Child<Image> GradeBg{this, "Mask"};
  Child<Image> Icon{this, "Mask/Icon"};
  Child<> ItemIconBg{this, "ItemIconBg"};
  Child<Label> Count{this, "Count"};
  Child<> expGroup{this, "ExpBar"};
  Child<Image> ExpBar{this, "ExpBar/Fill"};
  Child<Label> LeftStat{this, "LeftStat"};
  Child<Label> UseText{this, "UseText"};
  Child<Label> EquipLevelText{this, "EquipLevel"};
  Child<Label> EquipClass{this, "EquipClass"};
  Child<> emptyHint{this, "EmptyHint"};
  Child<> BtnEquip{this, "BtnEquip"};
  Child<> BtnUnequip{this, "BtnUnequip"};
  Child<> BtnEnchant{this, "BtnEnchant"};
  Child<> BtnUse{this, "BtnUse"};

  Ref<ItemListItem> _slotSelectItem;
  int64_t shownUID = 0;
  BoxType boxType = BoxType::Item;             // outlasts a reset
  InventoryMode uiType = InventoryMode::View;  // in which the last rune was shown
};
