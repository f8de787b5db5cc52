// The part of the inventory that puts items and runes on a hero and takes them off.
#include "content/tables/global_data.hpp"
#include "content/tables/growth_rules.hpp"
#include "heroes/inventory/inventory_window.hpp"
#include "net/request.hpp"
#include "net/requests/equipment.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"

namespace {

using MsgStruct::ItemInfo;
using MsgStruct::RuneInfo;

// Expects a misfit, not Fits: whatever is neither a level nor a class problem is worded as a wrong
// part. For a class problem the text names the class that the item asks for, for a part problem
// the part of the slot, whose number doubles as the EquipPart value.
std::string ReasonOf(Rules::Fit misfit, const ItemAttribute& item, int slotNumber) {
  if (misfit == Rules::Fit::LevelTooLow) return Localization("ConfirmBox/영웅레벨이_착용레벨보다_낮습니다");
  return Localization("ConfirmBox/{0}만_착용가능",
                      misfit == Rules::Fit::WrongClass
                          ? GlobalMethod::ClassToString(item.equipClass)
                          : GlobalMethod::EquipPartToString(static_cast<Definition::EquipPart>(slotNumber)));
}

}  // namespace

// Serves two callers. EquipItemSlot passes true to tell the player why an item does not fit, while
// ItemInfoSlotUI passes false just to decide whether to show the equip button. An item already
// worn, or a mode other than EquipItem, gives false without a dialog in both cases.
bool InventoryWindow::CheckEquipableItem(const ItemInfo& itemInfo, bool openMessagePopup) const {
  if (itemInfo.position != 0 || Mode != UIType::EquipItem) return false;
  const GlobalData& tables = *GlobalData::instance;
  const MsgStruct::HeroInfo hero = EquipHeroInfo();
  const ItemAttribute& item = tables.ItemAttributeMap(itemInfo.iD);
  const Rules::Fit fit = Rules::JudgeFit(item, tables.MonsterAttributeMap(hero.iD), hero.lv, EquipHeroItemSlot);
  if (fit == Rules::Fit::Fits) return true;
  if (openMessagePopup) ConfirmBox::Notify(ReasonOf(fit, item, EquipHeroItemSlot));
  return false;
}

bool InventoryWindow::CheckEquipableRune(const RuneInfo& runeInfo) const {
  const GlobalData& tables = *GlobalData::instance;
  // A rune without a table row is refused with the same message as one of the wrong type.
  const RuneAttribute* rune = tables.RuneAttributeMap(runeInfo.runeID);
  if (rune && rune->runeType == tables.MonsterAttributeMap(EquipHeroInfo().iD).runeType) return true;
  NotifyTerm("ConfirmBox/CannotEquipRune_Type");
  return false;
}

bool InventoryWindow::CheckUnequipableItem(const ItemInfo& itemInfo) const {
  return Mode == UIType::EquipItem && itemInfo.position != 0;
}

bool InventoryWindow::CheckUnequipableRune(const RuneInfo& runeInfo) const {
  // Position 0 means that no hero wears the rune, so there is nothing to take off.
  return Mode == UIType::EquipRune && runeInfo.position != 0 &&
         GlobalMethod::Crystal() >= Rules::RuneUnequipPrice(*GlobalData::instance);
}

void InventoryWindow::Equip(const ItemInfoSlotUI& panel) const {
  // Null when the panel is empty or its row is about to be destroyed; the press then does nothing.
  const Ref<ItemListItem> row = panel.slotSelectItem();
  if (!row) return;
  if (row->IsRune()) return EquipRuneSlot(*row);
  EquipItemSlot(*row);
}

void InventoryWindow::Unequip(const ItemInfoSlotUI& panel) const {
  const Ref<ItemListItem> row = panel.slotSelectItem();
  if (!row) return;
  if (row->IsRune()) return UnequipRuneSlot(*row);
  UnequipItemSlot(*row);
}

void InventoryWindow::EquipItemSlot(const ItemListItem& row) const {
  if (!CheckEquipableItem(row.ItemInfo, true)) return;
  ServerMessage::RequestHeroEquipItem(equipHeroUID, EquipHeroItemSlot, row.uid());
}

void InventoryWindow::EquipRuneSlot(const ItemListItem& row) const {
  // CheckEquipableRune comes last because it opens a dialog when it fails. In another mode, or for
  // a rune already worn, the test stops before it.
  if (Mode == UIType::EquipRune && row.runeInfo.position == 0 && CheckEquipableRune(row.runeInfo)) RuneEquip(row);
}

void InventoryWindow::RuneEquip(const ItemListItem& row) const {
  ConfirmBox::Ask(Localization("ConfirmBox/EquipAndAttach"),
                  [heroUID = equipHeroUID, slotNumber = EquipHeroRuneSlot, runeUID = row.uid()] {
                    ServerMessage::RequestHeroEquipRune(heroUID, slotNumber, runeUID);
                  });
}

void InventoryWindow::UnequipItemSlot(const ItemListItem& row) const {
  if (CheckUnequipableItem(row.ItemInfo)) ServerMessage::RequestHeroUnequipItem(row.uid());
}

void InventoryWindow::UnequipRuneSlot(const ItemListItem& row) const {
  // While the reply to an earlier removal is awaited, a further press does not open a second
  // dialog.
  if (!CheckUnequipableRune(row.runeInfo) || ServerMessage::IsAwaited(Definition::Protocol::RESULT_HERO_UNEQUIP_RUNE))
    return;
  const int price = Rules::RuneUnequipPrice(*GlobalData::instance);
  ConfirmBox::Ask(Localization("ConfirmBox/RuneUnequip", price), [price, runeUID = row.uid()] {
    // The crystals are tested again on confirmation, since the balance can change while the dialog
    // is open. The price is the captured one, so it matches the one the player was shown.
    if (GlobalMethod::CrystalCheck(price)) ServerMessage::RequestHeroUnequipRune(runeUID);
  });
}
