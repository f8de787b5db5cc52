/*
 * Draws one info panel of the inventory, showing a single item or rune with its texts and the
 * buttons that suit the mode. SettingItemInfo is the way in: it remembers the row, its kind and
 * its uid, then branches to the item or the rune drawing, both of which go through ShowFace and
 * end in ButtonSetting. ResetUI is the way back to the empty look and also serves when a rune can
 * no longer be shown. The remembered uid lets RefreshRuneSlot draw the rune again from the current
 * server record without a new tap.
 */
#include "heroes/inventory/item_info_slot_ui.hpp"

#include "content/tables/global_data.hpp"
#include "content/tables/growth_rules.hpp"
#include "heroes/holdings.hpp"
#include "heroes/inventory/faces.hpp"
#include "heroes/inventory/inventory_window.hpp"
#include "net/server_message.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/looks.hpp"

namespace {

using namespace Definition;

std::string RedIf(bool isUnmet, const std::string& text) { return isUnmet ? "<color=red>" + text + "</color>" : text; }

std::string DescribeHeroOf(const ItemAttribute& soulStone) {
  // Stops at the first hero whose soul stone this is; without a match the description stays empty.
  for (const MonsterAttribute& hero : GlobalData::instance->monsterAttributes) {
    if (Rules::IsSoulStoneOf(soulStone, hero.id)) return Localization("Hero/" + hero.name + "Explain");
  }
  return "";
}

}  // namespace

// Only these four ids have a usage text. For others the empty result leaves the label blank.
std::string ItemInfoSlotUI::GetUseTextExplain(int itemID) {
  switch (itemID) {
    case ENCHANT_STONE_ID: return Localization("Etc/UseEnchantStone");
    case AWAKE_PIECE_ID: return Localization("Etc/UseAwakeStone");
    case MINERAL_STONE_ID: return Localization("Etc/UseMineral");
    case RAID_TICKET_ID: return Localization("Etc/UseClearTicket");
    default: return "";
  }
}

Ref<ItemListItem> ItemInfoSlotUI::slotSelectItem() const {
  // A row already marked for destruction counts as no row, so callers have just one null test to
  // make.
  return _slotSelectItem && !_slotSelectItem->node().IsDoomed() ? _slotSelectItem : nullptr;
}

void ItemInfoSlotUI::Init(std::string slotName) {
  SlotName->SetText(std::move(slotName));
  ResetUI();
}

void ItemInfoSlotUI::ResetUI() {
  // The mark sits on the row and not on this panel, so it has to be hidden while the reference is
  // still held.
  if (_slotSelectItem) _slotSelectItem->HideSelectMark();
  _slotSelectItem = nullptr;
  shownUID = 0;
  ClearTexts();
  ItemMask->node().Hide();
  ItemIconBg->Hide();
  expGroup->Hide();
  emptyHint->Show();
  HideAllInfoButton();
}

void ItemInfoSlotUI::ClearTexts() {
  for (const Child<Label>* label : {&Name, &Count, &LeftStat, &UseText, &EquipLevelText, &EquipClass}) {
    (*label)->SetText("");
  }
}

void ItemInfoSlotUI::ResetBoxType(BoxType type) {
  // A panel showing the other kind keeps its content.
  if (boxType == type) ResetUI();
}

void ItemInfoSlotUI::SettingItemInfo(ItemListItem& row, InventoryMode mode, bool isShowButton) {
  // The old mark goes before the new one is shown, so setting the same row twice still leaves it
  // marked.
  if (_slotSelectItem) _slotSelectItem->HideSelectMark();
  _slotSelectItem = row;
  row.ShowSelectMark();
  // Kind, uid and row are stored before drawing starts, because ShowFace reads boxType and
  // ButtonSetting asks for the row.
  boxType = row.boxType;
  shownUID = row.uid();
  if (row.IsRune()) return ShowRuneInfo(row.runeInfo, mode, isShowButton);
  ShowItemInfo(row, mode);
}

void ItemInfoSlotUI::RefreshRuneSlot() {
  const auto& runes = ServerMessage::instance->runeInfoMap;
  // The rune is found by uid in the server's map, so changed experience or level shows up. If the
  // panel shows no rune, or the rune has left the map, for instance after being used up, the panel
  // is emptied.
  if (boxType != BoxType::Rune || !runes.contains(shownUID)) return ResetUI();
  ShowRuneInfo(runes.at(shownUID), uiType, true);
}

void ItemInfoSlotUI::ShowFace(const Face& face, bool isSoulStone) {
  // Has to come before Draw: Count is among the labels cleared, and clearing it later would wipe
  // the mark just written.
  ClearTexts();
  emptyHint->Hide();
  face.Draw(*Icon, *GradeBg, *Count);
  ItemMask->node().Show();
  // The node is shown for every kind, and only its mask is switched on for soul stones and off for
  // the rest.
  ItemMask->SetEnabled(isSoulStone);
  ItemIconBg->SetShown(isSoulStone);
  expGroup->SetShown(boxType == BoxType::Rune);
}

void ItemInfoSlotUI::ShowItemInfo(const ItemListItem& row, InventoryMode mode) {
  // Item rows need a table row here; the pointer is followed without a fallback, unlike for runes.
  const ItemAttribute& attribute = *row.itemAttribute;
  ShowFace(FaceOf(row.ItemInfo), attribute.itemType == ItemType::SoulStone);
  Name->SetText(ItemName(attribute.id));
  switch (attribute.itemType) {
    case ItemType::Equipment: ShowEquipment(row, mode); break;
    case ItemType::SoulStone: LeftStat->SetText(DescribeHeroOf(attribute)); break;
    default: LeftStat->SetText(Localization(Format("Item/{0}Explain", attribute.id)));
  }
  UseText->SetText(GetUseTextExplain(attribute.id));
  ButtonSetting(mode);
}

void ItemInfoSlotUI::ShowEquipment(const ItemListItem& row, InventoryMode mode) {
  const ItemAttribute& attribute = *row.itemAttribute;
  std::string lines;
  for (const auto& [stat, value] : StatsOf(attribute, row.ItemInfo)) {
    // The enchant level raises the stats from the table and those added by enchanting alike, as
    // StatsOf returns both unraised.
    lines += BonusText(stat, Rules::EnchantedValue(row.ItemInfo.enchantLv, value)) + "\n";
  }
  LeftStat->SetText(lines);

  const bool isEquipping = mode == InventoryMode::EquipItem;
  const MsgStruct::HeroInfo hero = InventoryWindow::instance->EquipHeroInfo();
  const bool fitsClass = Rules::FitsClass(attribute, GlobalData::instance->MonsterAttributeMap(hero.iD));
  // Red marks an unmet demand, but only while choosing for a hero. For limitLv 15 and a hero of
  // level 12 the line is red in EquipItem mode and plain when just viewing, where no hero is being
  // dressed.
  EquipLevelText->SetText(RedIf(isEquipping && hero.lv < attribute.limitLv,
                                Format("{0} {1}", Localization("Basic/EquipLevel"), attribute.limitLv)));
  EquipClass->SetText(RedIf(isEquipping && !fitsClass, GlobalMethod::ClassToString(attribute.equipClass)));
}

void ItemInfoSlotUI::ShowRuneInfo(const MsgStruct::RuneInfo& rune, InventoryMode mode, bool isShowButton) {
  const RuneAttribute* attribute = GlobalData::instance->RuneAttributeMap(rune.runeID);
  if (!attribute) return ResetUI();
  // Kept for RefreshRuneSlot, which is not told the mode and draws with the last one used.
  uiType = mode;
  ShowFace(FaceOf(rune), false);
  Name->SetText(RuneName(*attribute));
  EquipClass->SetText(Format("<color={0}>{1} {2}</color>", GlobalMethod::GetRuneColor(attribute->runeType),
                             Localization("Basic/" + EnumName(attribute->runeType)), Localization("Basic/Element")));
  LeftStat->SetText(RuneBonusText(*attribute, rune.lv));
  // With 30 experience of 120 needed the bar is a quarter full. FillOf stops at 1 and also gives 1
  // when nothing is needed.
  ExpBar->fillAmount = FillOf(rune.exp, Rules::RuneMaxExp(*GlobalData::instance, rune.lv));
  if (mode == InventoryMode::View) UseText->SetText(Localization("Etc/UseRune"));
  isShowButton ? ButtonSetting(mode) : HideAllInfoButton();
}

void ItemInfoSlotUI::ButtonSetting(InventoryMode mode) {
  const Ref<ItemListItem> row = slotSelectItem();
  if (!row) return;
  // The cases below only turn on what they need, so the buttons of the former item must go first.
  // In sell mode none come back.
  HideAllInfoButton();
  switch (mode) {
    case InventoryMode::EquipRune:
      ShowEnchantButton(true);
      BtnUnequip->SetShown(row->runeInfo.position != 0);
      BtnEquip->SetShown(row->runeInfo.position == 0);
      return;
    case InventoryMode::EquipItem:
      ShowEnchantButton(row->ItemInfo.enchantLv < MAX_ENCHANT_LEVEL);
      BtnUnequip->SetShown(row->ItemInfo.position != 0);
      // False keeps the check silent, since drawing a button must not open a dialog. A worn item
      // fails the check, so equip and unequip are not shown together.
      BtnEquip->SetShown(InventoryWindow::instance->CheckEquipableItem(row->ItemInfo, false));
      return;
    case InventoryMode::View:
      if (row->IsRune()) return ShowEnchantButton(row->runeInfo.lv < RUNE_MAX_LEVEL);
      if (row->itemAttribute->itemType == ItemType::Equipment) return ShowEnchantButton(true);
      // Of the remaining items, only experience items get the use button.
      return BtnUse->SetShown(row->itemAttribute->itemType == ItemType::ExpItem);
    case InventoryMode::View_Sell: return;
  }
}

// A dim one can still be pressed, and then says why it is dim.
void ItemInfoSlotUI::ShowEnchantButton(bool isBright) {
  BtnEnchant->Show();
  GlobalMethod::EnableButton(*BtnEnchant, isBright, false);
}

// Also called directly for a rune that is shown without buttons, such as one picked while the
// edited slot is still taken.
void ItemInfoSlotUI::HideAllInfoButton() {
  for (const Child<>* button : {&BtnEquip, &BtnUnequip, &BtnEnchant, &BtnUse}) (*button)->Hide();
}
