/*
 * Lets the player pick runes to feed to another rune, previews the result and sends the request.
 * Init loads the target and rebuilds the list of materials; a tap on an entry goes through
 * ShowRuneInfo, which changes the selection and recomputes level, experience and price from it.
 * The server's answer arrives through the runeEnchanted listener and runs Init again with the new
 * record. The selection refers to entries of the list, so both are emptied together.
 */
#include "heroes/enchant/enchant_rune_window.hpp"

#include "content/tables/global_data.hpp"
#include "content/tables/growth_rules.hpp"
#include "heroes/detail/hero_info_window.hpp"
#include "heroes/holdings.hpp"
#include "heroes/inventory/faces.hpp"
#include "heroes/inventory/inventory_window.hpp"
#include "net/pushes.hpp"
#include "net/requests/equipment.hpp"
#include "net/server_message.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/looks.hpp"

namespace {

using MsgStruct::RuneInfo;

// Runes that have been fed themselves are only ever chosen by hand.
constexpr int autoSelectLevel = 1;

bool IsOwned(int64_t runeUID) { return ServerMessage::instance->runeInfoMap.contains(runeUID); }

void RefreshInventory() {
  if (!InventoryWindow::instance->IsActive()) return;
  InventoryWindow::instance->MessageTabRune();
  InventoryWindow::instance->RefreshAllRuneSlot();
}

}  // namespace

void EnchantRuneListItem::Init(const RuneInfo& rune) {
  // A copy, so it does not follow later changes in the player state; MessageEnchant therefore
  // checks ownership again before sending.
  runeInfo = rune;
  FaceOf(rune).Draw(*runeIcon, *runeBg, *lvText);
  HideSelectMark();
}

void EnchantRuneListItem::SelectItem() { EnchantRuneWindow::instance->ShowRuneInfo(*this); }

void EnchantRuneWindow::OnAttach() {
  SetInstance();
  Listen(ServerMessage::runeEnchanted, &EnchantRuneWindow::ResutEnchantRune);
  ServerMessage::GiveBackUnanswered(*this, {Definition::Protocol::RESULT_ENCHANT_RUNE}, [this] {
    // The selection may have been emptied since the request, so the button comes back only if
    // something is still chosen.
    GlobalMethod::EnableButton(*btnEnchant, !selectedBoxList.empty(), true);
  });
}

void EnchantRuneWindow::Init(const RuneInfo& runeInfo, bool isAni) {
  const RuneAttribute* row = GlobalData::instance->RuneAttributeMap(runeInfo.runeID);
  // Without a row nothing is touched: the window keeps its previous rune and is not shown.
  if (!row) return;
  enchantRuneInfo = runeInfo;
  node().Show();
  if (isAni) GlobalMethod::OpenFunc(node());

  FaceOf(runeInfo).Draw(*runeIcon, *runeBg, *runeLevel);
  nameText->SetText(RuneName(*row));
  valueText->SetText(RuneBonusText(*row, runeInfo.lv));
  ShowProgress(runeInfo.lv, runeInfo.exp);
  enchantPrice = 0;
  priceText->SetText("0");
  // Clears the selection, so RefreshChoice must come after it to show a count of 0 and turn the
  // enchant button off.
  RefreshRuneList();
  RefreshChoice();
}

void EnchantRuneWindow::MessageClose() {
  DestroyItemList();
  VyrWindow::MessageClose();
  SetLobbyWindowOn(false);
  RefreshInventory();
}

void EnchantRuneWindow::DestroyItemList() {
  itemBoxList.Clear();
  selectedBoxList.clear();
}

void EnchantRuneWindow::RefreshRuneList() {
  DestroyItemList();
  const auto [sameRuneList, difRuneList] =
      Rules::ListMaterials(*GlobalData::instance, *ServerMessage::instance, enchantRuneInfo);
  // Runs on across both groups, so two same runes and one other are named sameRune0, sameRune1 and
  // difRune2. Still 0 at the end, it means there is no material at all.
  int number = 0;
  const auto addAll = [&](const std::vector<RuneSortBox>& boxes, const std::string& prefix) {
    for (const RuneSortBox& box : boxes) {
      EnchantRuneListItem& entry = itemBoxList.Add();
      entry.node().name = prefix + std::to_string(number++);
      entry.Init(box.runeInfo);
    }
  };
  addAll(sameRuneList, "sameRune");
  addAll(difRuneList, "difRune");
  emptyNotice->SetShown(number == 0);
}

bool EnchantRuneWindow::IsChosen(const EnchantRuneListItem& entry) const {
  // Compares entries by address, so two runes with equal values still count as different choices.
  return std::ranges::any_of(selectedBoxList, [&](const auto& chosen) { return chosen == &entry; });
}

void EnchantRuneWindow::ShowRuneInfo(EnchantRuneListItem& entry) {
  // Tested before the limit, so a chosen entry can be dropped even when the selection is full.
  if (IsChosen(entry)) {
    std::erase(selectedBoxList, &entry);
    entry.HideSelectMark();
  } else if (CountOf(selectedBoxList) < MAX_SELECT_COUNT) {
    selectedBoxList.emplace_back(entry);
    entry.ShowSelectMark();
  } else {
    return NotifyTerm("ConfirmBox/아이템_판매갯수_초과");
  }
  RefreshGetExpInfo();
  RefreshChoice();
}

void EnchantRuneWindow::RefreshChoice() {
  GlobalMethod::EnableButton(*btnEnchant, !selectedBoxList.empty(), true);
  GlobalMethod::EnableButton(*btnSelect, true, true);
  selectText->SetText(
      Format("{0} {1} / {2}", Localization("Basic/SelectedRune"), selectedBoxList.size(), MAX_SELECT_COUNT));
}

void EnchantRuneWindow::RefreshGetExpInfo() {
  std::vector<RuneInfo> materials;
  materials.reserve(selectedBoxList.size());
  for (const auto& entry : selectedBoxList) materials.push_back(entry->runeInfo);
  // Worked out from the whole selection each time, not step by step, so dropping a rune also takes
  // back its price and experience.
  const Rules::RuneFeed feed = Rules::FeedRune(*GlobalData::instance, enchantRuneInfo, materials);
  enchantPrice = feed.price;
  priceText->SetText(Format("{0:n0}", enchantPrice));

  // At the top level there is no next level to measure against, so the text says MAX and the bar
  // is simply filled.
  if (feed.lv < Definition::RUNE_MAX_LEVEL) return ShowProgress(feed.lv, feed.exp);
  lvNExpText->SetText(Format("Lv {0}\nExp MAX", feed.lv));
  expBar->fillAmount = 1;
}

void EnchantRuneWindow::ShowProgress(int lv, int exp) {
  const int need = Rules::RuneMaxExp(*GlobalData::instance, lv);
  lvNExpText->SetText(Format("Lv {0}\nExp {1} / {2}", lv, exp, need));
  expBar->fillAmount = FillOf(exp, need);
}

void EnchantRuneWindow::MessageAutoSelect() {
  for (const Ref<EnchantRuneListItem>& entry : itemBoxList.All()) {
    // Runes chosen by hand use up places too: with 3 chosen and a limit of 5, at most 2 are added.
    // Stopping here also keeps ShowRuneInfo from raising its notice about the limit.
    if (CountOf(selectedBoxList) >= MAX_SELECT_COUNT) break;
    // ShowRuneInfo toggles, so an entry already chosen must be passed over or it would be dropped.
    if (entry->runeInfo.lv == autoSelectLevel && !IsChosen(*entry)) ShowRuneInfo(*entry);
  }
  if (selectedBoxList.empty()) return NotifyTerm("ConfirmBox/NoMaterialRune");
  for (const auto& entry : selectedBoxList) entry->node().MoveToFirst();
  // Comes after the loop because each ShowRuneInfo turns this button on again through
  // RefreshChoice. The next tap on an entry does the same.
  GlobalMethod::EnableButton(*btnSelect, false, true);
}

void EnchantRuneWindow::MessageEnchant() {
  if (!IsOwned(enchantRuneInfo.uid)) return NotifyTerm("ErrorCode/RUNE_NOT_HAVE");
  if (GlobalMethod::Gold() < enchantPrice) return NotifyTerm("ConfirmBox/골드_부족");
  std::vector<int64_t> uids;
  uids.reserve(selectedBoxList.size());
  for (const auto& entry : selectedBoxList) uids.push_back(entry->runeInfo.uid);
  // One missing rune stops the whole request, so no shorter list than the one priced is sent.
  if (!std::ranges::all_of(uids, IsOwned)) return NotifyTerm("ErrorCode/RUNE_NOT_HAVE");

  GlobalMethod::EnableButton(*btnEnchant, false, true);
  ServerMessage::RequestEnchantRune(enchantRuneInfo.uid, uids);
}

void EnchantRuneWindow::ResutEnchantRune(const RuneInfo& runeInfo) {
  NotifyTerm("ConfirmBox/강화_성공");
  // Replaces the target with the answer's record and drops the used materials; false leaves out
  // the opening animation, as the window is already open.
  if (IsActive()) Init(runeInfo, false);
  // Also now, since a tap on the dim background closes this window without a word to the inventory.
  RefreshInventory();
  HeroInfoWindow::RefreshIfShown();
}
