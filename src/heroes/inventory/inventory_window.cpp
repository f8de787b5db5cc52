/*
 * Runs the inventory as one window with several modes: viewing, selling, and choosing an item or a
 * rune for a hero's slot. A Show method stores the hero and slot if there are any, calls Init with
 * the mode and then picks a tab; ActiveTab rebuilds the rows through Rules::ListItems or
 * Rules::ListRunes. A tapped row goes into one of two info panels, whose buttons act on the row
 * that the panel holds. Mode, SelectTapType and the edited slot are shared by nearly all of these
 * steps, so they have to be set before a list or panel is drawn.
 */
#include "heroes/inventory/inventory_window.hpp"

#include "content/tables/global_data.hpp"
#include "engine/ui/scroll_view.hpp"
#include "heroes/enchant/enchant_item_window.hpp"
#include "heroes/enchant/enchant_rune_window.hpp"
#include "heroes/holdings.hpp"
#include "heroes/inventory/item_sell_ui.hpp"
#include "heroes/roster/hero_window.hpp"
#include "net/requests/equipment.hpp"
#include "net/server_message.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/looks.hpp"
#include "ui/windows/lobby_menus.hpp"

using Definition::ItemType;

void InventoryWindow::OnAttach() {
  SetInstance();
  GlobalMethod::ChangeButton(*btnSellMode, GlobalMethod::ButtonType::Orange);
  DrawTabsIdle({TabEquipment, TabSoulStone, TabUseableItem, TabRune});
  Listen(Lobby::Opened(LobbyMenu::Inventory), &InventoryWindow::ShowViewMode);
  // A change of equipment closes an open window instead of redrawing it. A hidden one is left
  // alone.
  Listen(ServerMessage::equipmentChanged, [this] {
    if (IsActive()) MessageClose();
  });
}

void InventoryWindow::ShowViewMode() {
  Init(UIType::View);
  MessageTabEquipment();
}

void InventoryWindow::ShowEquipItemMode(int slotNumber, const MsgStruct::HeroInfo& heroInfo) {
  // Hero and slot are stored before Init, because Init titles the panels by what that slot holds.
  equipHeroUID = heroInfo.uID;
  EquipHeroItemSlot = slotNumber;
  Init(UIType::EquipItem);
  MessageTabEquipment();
}

void InventoryWindow::ShowEquipRuneMode(int slotNumber, const MsgStruct::HeroInfo& heroInfo) {
  equipHeroUID = heroInfo.uID;
  EquipHeroRuneSlot = slotNumber;
  Init(UIType::EquipRune);
  MessageTabRune();
}

void InventoryWindow::Init(UIType uiType) {
  // Set first, since TitlePanels and WornUID below depend on the mode.
  Mode = uiType;
  btnSellMode->SetShown(Mode == UIType::View);
  sellPanel->Hide();
  TitlePanels();
  node().Show();
  itemListBg->GetBelow<ScrollView>()->ScrollToTop();
}

// Besides setting the titles this empties both panels, as ItemInfoSlotUI::Init ends in ResetUI.
// The first panel is titled as equipped only when the edited slot holds something.
void InventoryWindow::TitlePanels() {
  const auto title = [this](const char* first, const char* second) {
    itemInfoSlot1->Init(Localization(first));
    itemInfoSlot2->Init(Localization(second));
  };
  const bool isWorn = WornUID() != 0;
  switch (Mode) {
    case UIType::EquipItem: return title(isWorn ? "Basic/EquipedItem" : "Basic/SelectedItem", "Basic/SelectedItem");
    case UIType::EquipRune: return title(isWorn ? "Basic/EquipedRune" : "Basic/SelectedRune", "Basic/SelectedRune");
    default: return title("Window/Inventory_SelectedItem1", "Window/Inventory_SelectedItem2");
  }
}

void InventoryWindow::MessageClose() {
  Mode = UIType::View;
  // The panels let go of their rows before the rows are destroyed, because ResetUI still hides the
  // select mark on the row it held.
  ResetSlotInfo();
  DestroyItemList();
  LobbyWindow::MessageClose();
}

// Looked up on each call and not kept from when the window opened, so the level and the worn items
// are those that ServerMessage holds now.
MsgStruct::HeroInfo InventoryWindow::EquipHeroInfo() const { return ServerMessage::HeroInfoMap(equipHeroUID); }

int64_t InventoryWindow::WornUID() const {
  // InSlot turns the slot number, counted from 1, into an index: slot 1 reads entry 0. A slot
  // beyond the end of the record reads as 0, the same as an empty one.
  if (Mode == UIType::EquipItem) return InSlot(EquipHeroInfo().equipedItemUIDs, EquipHeroItemSlot);
  if (Mode == UIType::EquipRune) return InSlot(EquipHeroInfo().equipedRuneUIDs, EquipHeroRuneSlot);
  return 0;
}

void InventoryWindow::MessageTabEquipment() {
  if (Mode != UIType::EquipRune) ActiveTab(*TabEquipment, ItemType::Equipment);
}

void InventoryWindow::MessageTabSoulStone() {
  if (!IsEquipping()) ActiveTab(*TabSoulStone, ItemType::SoulStone);
}

void InventoryWindow::MessageTabUseableItem() {
  if (!IsEquipping()) ActiveTab(*TabUseableItem, ItemType::UseableItem);
}

void InventoryWindow::MessageTabRune() {
  if (Mode != UIType::EquipItem) ActiveTab(*TabRune, ItemType::Rune);
}

void InventoryWindow::RefreshUI() {
  switch (SelectTapType) {
    // With no tab chosen yet, the equipment tab is taken. On the rune tab this method does
    // nothing.
    case ItemType::None:
    case ItemType::Equipment: return MessageTabEquipment();
    case ItemType::SoulStone: return MessageTabSoulStone();
    case ItemType::UseableItem:
    case ItemType::Item: return MessageTabUseableItem();
    default: return;
  }
}

void InventoryWindow::ActiveTab(Node& tab, ItemType type) {
  using enum ItemListItem::BoxType;
  SwitchTab(tab, activeTab, *itemListBg);
  // Stores the new type and compares the old one in a single step. It has to happen before
  // RefreshList, which reads SelectTapType to decide what to list.
  const bool isAnotherTab = std::exchange(SelectTapType, type) != type;
  // Clears only panels that show the other kind. Going to the rune tab empties a panel with an
  // item, while moving between two item tabs leaves it as it is.
  for (const auto& panel : Panels()) panel->ResetBoxType(type == ItemType::Rune ? Item : Rune);
  RefreshList();
  // Choosing the same tab again is a refresh and leaves the scroll position alone.
  if (isAnotherTab) itemListBg->GetBelow<ScrollView>(Among::All)->ScrollToTop();
}

void InventoryWindow::RefreshList() {
  DestroyItemList();
  // The old rows have just been cleared, so an open sell panel has to start its list over.
  if (sellPanel->IsSelfShown()) ItemSellUI::instance->ResetSellList();
  SelectTapType == ItemType::Rune ? RefreshRuneList() : RefreshItemList();
  emptyNotice->SetShown(ItemBoxList.Count() == 0);
}

void InventoryWindow::RefreshItemList() {
  const auto [EquipableItemList, UnEquipableItemList] = Rules::ListItems(
      *GlobalData::instance, *ServerMessage::instance, {Mode, SelectTapType, EquipHeroInfo(), EquipHeroItemSlot});
  const int64_t wornUID = WornUID();
  // The count runs on through both loops, so row names do not repeat: two equipable items and one
  // other become EquipableItem1, EquipableItem2 and UnEquipableItem3.
  int number = 0;
  for (const ItemSortBox& box : EquipableItemList) {
    ItemListItem& row = AddRow("EquipableItem", ++number);
    row.InitItemBox(box.itemInfo, true);
    LinkPanels(row, wornUID);
  }
  for (const ItemSortBox& box : UnEquipableItemList) {
    AddRow("UnEquipableItem", ++number).InitItemBox(box.itemInfo, false);
  }
}

void InventoryWindow::RefreshRuneList() {
  const auto [enableRuneList, disableRuneList] = Rules::ListRunes(
      *GlobalData::instance, *ServerMessage::instance, {Mode, SelectTapType, EquipHeroInfo(), EquipHeroRuneSlot});
  const int64_t wornUID = WornUID();
  int number = 0;
  // Usable runes come first, and only these rows are linked to the panels. The others are added
  // after them as disabled rows.
  for (const RuneSortBox& box : enableRuneList) {
    ItemListItem& row = AddRow("EnableRune", ++number);
    row.InitRuneBox(box.runeInfo, true);
    LinkPanels(row, wornUID);
  }
  for (const RuneSortBox& box : disableRuneList) AddRow("DisableRune", ++number).InitRuneBox(box.runeInfo, false);
}

ItemListItem& InventoryWindow::AddRow(const char* prefix, int number) {
  ItemListItem& row = ItemBoxList.Add();
  row.node().name = prefix + std::to_string(number);
  return row;
}

// What the edited slot holds stands in the first panel, not in the list. A panel follows its item to the new row.
void InventoryWindow::LinkPanels(ItemListItem& row, int64_t wornUID) {
  if (row.uid() == wornUID) {
    row.node().Hide();
    itemInfoSlot1->SettingItemInfo(row, Mode, true);
  }
  for (const auto& panel : Panels()) {
    if (panel->Shows(row)) panel->SettingItemInfo(row, Mode, true);
  }
}

void InventoryWindow::RefreshAllRuneSlot() {
  for (const auto& panel : Panels()) panel->RefreshRuneSlot();
}

// Tapping a row that a panel already shows empties that panel. Otherwise the first panel is filled
// if it is empty, and the second is overwritten if not. When viewing, taps on A, B and C leave A
// in the first panel and C in the second; another tap on C empties the second.
void InventoryWindow::ShowItemInfo(ItemListItem& row) {
  if (Mode == UIType::View_Sell) return;
  for (const auto& panel : Panels()) {
    if (panel->slotSelectItem() == &row) return panel->ResetUI();
  }
  if (!itemInfoSlot1->slotSelectItem()) return itemInfoSlot1->SettingItemInfo(row, Mode, true);
  // A rune must come off before another can go on.
  const bool isSlotTaken = Mode == UIType::EquipRune && WornUID() != 0;
  // The last argument matters for runes only; for items the panel works out its buttons from the
  // mode alone.
  itemInfoSlot2->SettingItemInfo(row, Mode, !isSlotTaken);
}

void InventoryWindow::ResetSlotInfo() {
  for (const auto& panel : Panels()) panel->ResetUI();
}

void InventoryWindow::MessageSellMode() {
  ResetSlotInfo();
  Mode = UIType::View_Sell;
  btnSellMode->Hide();
  ItemSellUI::instance->Init();
}

// Returns to viewing without rebuilding the list. A panel that still holds a row gets that row's
// mark shown again.
void InventoryWindow::CancleSell() {
  Mode = UIType::View;
  btnSellMode->Show();
  for (const auto& panel : Panels()) {
    if (const Ref<ItemListItem> row = panel->slotSelectItem()) row->ShowSelectMark();
  }
}

void InventoryWindow::MessageSlot1Enchant() {
  const Ref<ItemListItem> row = itemInfoSlot1->slotSelectItem();
  if (!row) return;
  // Runes and items keep their level in different fields and have different limits. Being exactly
  // at the limit already counts as the top.
  const bool isTopLevel = row->IsRune() ? row->runeInfo.lv >= Definition::RUNE_MAX_LEVEL
                                        : row->ItemInfo.enchantLv >= Definition::MAX_ENCHANT_LEVEL;
  if (isTopLevel) return NotifyTerm("ConfirmBox/아이템_이미_최고레벨");
  Enchant(*itemInfoSlot1);
}

void InventoryWindow::Enchant(const ItemInfoSlotUI& panel) {
  const Ref<ItemListItem> row = panel.slotSelectItem();
  if (!row) return;
  if (row->IsRune()) return EnchantRuneWindow::instance->Init(row->runeInfo, true);
  EnchantItemWindow::instance->Init(row->ItemInfo, true);
}

void InventoryWindow::Use(const ItemInfoSlotUI& panel) {
  const Ref<ItemListItem> row = panel.slotSelectItem();
  if (!row) return;
  // The record is handed over before closing, because MessageClose empties the panels and destroys
  // the row it is read from.
  HeroWindow::instance->InitUseExpItem(row->ItemInfo);
  MessageClose();
}
