// The inventory: looking through items and runes, selling them, and choosing one for a hero's slot.
// equipping.cpp holds the checks and requests of putting things on and taking them off.
#pragma once

#include "heroes/inventory/item_info_slot_ui.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"

class InventoryWindow : public LobbyWindow {
 public:
  using UIType = InventoryMode;
  using ItemSortBox = ::ItemSortBox;
  using RuneSortBox = ::RuneSortBox;
  VYR_COMPONENT(InventoryWindow, LobbyWindow, MessageTabEquipment, MessageTabSoulStone, MessageTabUseableItem,
                MessageTabRune, MessageSellMode, MessageSlot1Equip, MessageSlot2Equip, MessageSlot1Unequip,
                MessageSlot2Unequip, MessageSlot1Enchant, MessageSlot2Enchant, MessageSlot1Use, MessageSlot2Use);
  static inline Ref<InventoryWindow> instance;

  void SetInstance() { instance = this; }
  void ShowViewMode();
  // Slots count from 1.
  void ShowEquipItemMode(int slotNumber, const MsgStruct::HeroInfo& heroInfo);
  void ShowEquipRuneMode(int slotNumber, const MsgStruct::HeroInfo& heroInfo);
  void MessageClose() override;

  // A tab that the mode has no use for does nothing.
  void MessageTabEquipment();
  void MessageTabSoulStone();
  void MessageTabUseableItem();
  void MessageTabRune();
  // Chooses the current item tab again.
  void RefreshUI();
  void RefreshList();
  void RefreshAllRuneSlot();

  // A tap on a row, outside sell mode.
  void ShowItemInfo(ItemListItem& row);
  void MessageSellMode();
  void CancleSell();

  void MessageSlot1Equip() { Equip(*itemInfoSlot1); }
  void MessageSlot2Equip() { Equip(*itemInfoSlot2); }
  void MessageSlot1Unequip() { Unequip(*itemInfoSlot1); }
  void MessageSlot2Unequip() { Unequip(*itemInfoSlot2); }
  void MessageSlot1Enchant();
  void MessageSlot2Enchant() { Enchant(*itemInfoSlot2); }
  void MessageSlot1Use() { Use(*itemInfoSlot1); }
  void MessageSlot2Use() { Use(*itemInfoSlot2); }

  bool CheckEquipableItem(const MsgStruct::ItemInfo& itemInfo, bool openMessagePopup) const;
  // Says why not in a dialog.
  bool CheckEquipableRune(const MsgStruct::RuneInfo& runeInfo) const;
  bool CheckUnequipableItem(const MsgStruct::ItemInfo& itemInfo) const;
  bool CheckUnequipableRune(const MsgStruct::RuneInfo& runeInfo) const;

  MsgStruct::HeroInfo EquipHeroInfo() const;

  UIType Mode = UIType::View;
  Definition::ItemType SelectTapType = Definition::ItemType::None;
  RowList<ItemListItem> ItemBoxList{this, "UI/List/ItemListTr/ItemBox"};

 private:
  void OnAttach() override;

  void Init(UIType uiType);
  void TitlePanels();
  bool IsEquipping() const { return Mode == UIType::EquipItem || Mode == UIType::EquipRune; }
  // Of what the edited slot holds; 0 when it is empty, or when no slot is being edited.
  int64_t WornUID() const;
  std::array<Ref<ItemInfoSlotUI>, 2> Panels() const { return {itemInfoSlot1, itemInfoSlot2}; }
  void ResetSlotInfo();

  void ActiveTab(Node& tab, Definition::ItemType type);
  void DestroyItemList() { ItemBoxList.Clear(); }
  void RefreshItemList();
  void RefreshRuneList();
  ItemListItem& AddRow(const char* prefix, int number);
  void LinkPanels(ItemListItem& row, int64_t wornUID);

  void Equip(const ItemInfoSlotUI& panel) const;
  void Unequip(const ItemInfoSlotUI& panel) const;
  static void Enchant(const ItemInfoSlotUI& panel);
  void Use(const ItemInfoSlotUI& panel);
  void EquipItemSlot(const ItemListItem& row) const;
  void EquipRuneSlot(const ItemListItem& row) const;
  void RuneEquip(const ItemListItem& row) const;
  void UnequipItemSlot(const ItemListItem& row) const;
  void UnequipRuneSlot(const ItemListItem& row) const;

  Child<> TabEquipment{this, "UI/TabEquipment"};
  Child<> TabSoulStone{this, "UI/TabSoulStone"};
  Child<> TabUseableItem{this, "UI/TabUseableItem"};
  Child<> TabRune{this, "UI/TabRune"};
  Child<> itemListBg{this, "UI/List"};
  Child<> emptyNotice{this, "UI/List/Empty"};
  Child<> btnSellMode{this, "UI/BtnSellMode"};
  Child<> sellPanel{this, "UI/SellPanel"};
  Child<ItemInfoSlotUI> itemInfoSlot1{this, "UI/ItemInfoSlot1"};
  Child<ItemInfoSlotUI> itemInfoSlot2{this, "UI/ItemInfoSlot2"};
  Ref<Node> activeTab;

  int64_t equipHeroUID = 0;
  int EquipHeroItemSlot = 0;
  int EquipHeroRuneSlot = 0;
};
