/*
 * Runs a sale from the tapped rows to the server's answer. The chosen rows and the counts by uid
 * are two views of one choice and must change together, since the refresh looks up a count for
 * every chosen row. Each change ends in that refresh, which rebuilds the entries and the total.
 * Selling sends a copy of the counts after a confirmation, and the answer then updates the player
 * state and the purse from that copy.
 */
#include "heroes/inventory/item_sell_ui.hpp"

#include <ranges>

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "content/tables/global_data.hpp"
#include "content/tables/growth_rules.hpp"
#include "heroes/inventory/faces.hpp"
#include "heroes/inventory/inventory_window.hpp"
#include "net/request.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/input_box.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"

namespace {

using namespace Definition;
using MsgStruct::REQUEST_SELL_ITEM;
using MsgStruct::RESULT_SELL_ITEM;

constexpr int highestLowGrade = static_cast<int>(ItemGrade::Mythical);

bool IsLowGradeEquipment(const ItemListItem& box) {
  return !box.IsRune() && box.itemAttribute->itemType == ItemType::Equipment &&
         box.itemAttribute->itemGrade <= highestLowGrade;
}

// Looks up the owner in the current player state, not in the row's copy, which may be older than
// the last equip. One worn entry is enough to hold back the whole sale.
bool HoldsSomethingWorn(const REQUEST_SELL_ITEM& sale) {
  return std::ranges::any_of(sale.sellCountMap, [&](const auto& entry) {
    if (sale.itemType == ItemType::Rune) return ServerMessage::RuneInfoMap(entry.first).ownerHeroUID != 0;
    return ServerMessage::ItemInfoMap(entry.first).uidHero != 0;
  });
}

void RemoveSold(const REQUEST_SELL_ITEM& sale) {
  PlayerState& player = *ServerMessage::instance;
  for (const auto& [uid, count] : sale.sellCountMap) {
    if (sale.itemType == ItemType::Rune) {
      player.runeInfoMap.erase(uid);
    } else if (ServerMessage::ItemInfoMap(uid).count > count) {
      player.itemInfoMap.at(uid).count -= count;
    } else {
      player.itemInfoMap.erase(uid);
    }
  }
}

}  // namespace

void AddedItem::SetInfo(ItemListItem& box, int sellCount) {
  // The row and the count must be stored before GetSellPrice is called below, as it works from
  // these fields.
  selectItemBox = box;
  count = sellCount;
  const bool isStack = count > 1;
  Face face = box.IsRune() ? FaceOf(box.runeInfo) : FaceOf(box.ItemInfo);
  // The face is built from the item record, so its mark is replaced with the number being sold; a
  // single item gets none.
  if (!box.IsRune()) face.mark = isStack ? std::to_string(count) : "";
  face.Draw(*iconImage, *gradeIconBg, *itemCont);

  itemName->SetText(box.IsRune() ? RuneName(*box.runeAttribute) : ItemName(box.ItemInfo.iD));
  sellPrice->SetText(Format("{0:n0}", GetSellPrice()));
  btnModify->SetShown(isStack);
  btnSubtract->SetShown(!isStack);
}

// A rune's price depends on its level alone, because runes are sold one at a time. An item's price
// takes the count into account.
int AddedItem::GetSellPrice() const {
  if (selectItemBox->IsRune()) return Rules::RuneSellPrice(*GlobalData::instance, selectItemBox->runeInfo.lv);
  return Rules::ItemSellPrice(*selectItemBox->itemAttribute, count);
}

int AddedItem::OwnedCount() const { return ServerMessage::ItemInfoMap(selectItemBox->uid()).count; }

void AddedItem::MessageModifyCount() {
  if (!selectItemBox) return;
  // The entries are rebuilt at every change of the sale, so this one may be gone when the player
  // answers. The reference then tests false and the answer is dropped.
  const auto onEntered = [self = Ref<AddedItem>(this)](const std::string& text) {
    if (self) self->ChangeSellCount(text);
  };
  InputBox::instance->Init(onEntered, Localization("ConfirmBox/안내"),
                           Localization("ConfirmBox/EnterSellCount", OwnedCount()), TextInput::Kind::Integer);
}

// Text that is not a number counts as 0, which takes the goods out of the sale. With 10 owned, 0
// to 10 is accepted, while 11 or -1 brings up a notice that leads back to the input box.
void AddedItem::ChangeSellCount(const std::string& text) {
  const int wanted = ParseNumber<int>(text).value_or(0);
  // Setting the count rebuilds all the entries, this one included, so nothing here may use the
  // entry afterwards.
  if (wanted >= 0 && wanted <= OwnedCount()) return ItemSellUI::instance->SetSellCount(*selectItemBox, wanted);

  const auto EnterSellCountCB = [self = Ref<AddedItem>(this)](QueryType) {
    if (self) self->MessageModifyCount();
  };
  ConfirmBox::instance->Init(EnterSellCountCB, BtnType::Confirm, Localization("ConfirmBox/안내"),
                             Localization("ConfirmBox/CheckNumberOfSale", OwnedCount()));
}

void AddedItem::MessageSubtracSellCount() {
  if (selectItemBox) ItemSellUI::instance->SetSellCount(*selectItemBox, 0);
}

void ItemSellUI::Init() {
  node().Show();
  ResetSellList();
}

void ItemSellUI::ResetSellList() {
  const ItemType tab = InventoryWindow::instance->SelectTapType;
  // The low-grade button picks equipment only, so it appears just on the tabs that can list some.
  btnSelectLow->SetShown(tab == ItemType::None || tab == ItemType::Equipment);
  ClearChoice();
  RefreshSellList();
}

bool ItemSellUI::IsFull() const { return CountOf(ItemSellList) >= ITEM_MAX_SELL_COUNT; }

// Starts with the whole stack. The caller must have checked that there is room and that the row is
// not chosen yet, or the list would hold it twice against one count.
void ItemSellUI::Choose(ItemListItem& box) {
  box.ShowSelectMark();
  ItemSellList.emplace_back(box);
  sellCountMap[box.uid()] = box.IsRune() ? 1 : box.ItemInfo.count;
}

void ItemSellUI::ClearChoice() {
  // The list is emptied before the marks are removed. A reference may be absent because the
  // inventory has rebuilt its rows since.
  for (const Ref<ItemListItem>& box : std::exchange(ItemSellList, {})) {
    if (box) box->HideSelectMark();
  }
  sellCountMap.clear();
}

void ItemSellUI::ShowItemInfo(ItemListItem& box) {
  if (!box.IsRune() && box.itemAttribute->itemType == ItemType::key) return NotifyTerm("ConfirmBox/CanNotSell");
  // Tested before the limit, so that a chosen row can still be taken out when the sale is full.
  if (sellCountMap.contains(box.uid())) return SetSellCount(box, 0);
  if (IsFull()) return NotifyTerm("ConfirmBox/아이템_판매갯수_초과");
  Choose(box);
  RefreshSellList();
}

void ItemSellUI::SetSellCount(ItemListItem& box, int count) {
  if (count > 0) {
    // The row must already be chosen, as at() throws for an unknown uid.
    sellCountMap.at(box.uid()) = count;
  } else {
    box.HideSelectMark();
    std::erase(ItemSellList, &box);
    sellCountMap.erase(box.uid());
  }
  RefreshSellList();
}

void ItemSellUI::MessageSelectLow() {
  ClearChoice();
  const std::vector<Ref<ItemListItem>> boxes = InventoryWindow::instance->ItemBoxList.All();
  // Goes from the end of the list to the front, so when there are more matches than room, those
  // listed last are taken.
  for (const Ref<ItemListItem>& box : boxes | std::views::reverse) {
    if (!IsFull() && IsLowGradeEquipment(*box)) Choose(*box);
  }
  RefreshSellList();
}

void ItemSellUI::RefreshSellList() {
  DestoryAddedItemList();
  int64_t total = 0;
  for (const Ref<ItemListItem>& box : ItemSellList) {
    AddedItem& row = addedItemList.Add();
    // Each entry moves to the top, so the latest choice is shown first although the list keeps the
    // order of choosing.
    row.node().MoveToFirst();
    row.SetInfo(*box, sellCountMap.at(box->uid()));
    total += row.GetSellPrice();
  }
  // Kept in 64 bits so that the later check against the purse's cap cannot wrap: 2,147,483,000
  // gold plus 1,000 gives 2,147,484,000, which is above 2,147,483,647 and is refused.
  sellTotal = total;
  sellPrice->SetText(Format("{0:n0}", total));
  sellCount->SetText(Format("{0} / {1}", ItemSellList.size(), ITEM_MAX_SELL_COUNT));
  emptyHint->SetShown(ItemSellList.empty());
}

void ItemSellUI::MessageSellCancel() {
  DestoryAddedItemList();
  ClearChoice();
  InventoryWindow::instance->CancleSell();
  Close();
}

// The goods stay listed until the answer, so a sale on its way is not asked for again.
void ItemSellUI::MessageSelectSell() {
  if (ServerMessage::IsAwaited(Protocol::RESULT_SELL_ITEM)) return;
  if (ItemSellList.empty()) return NotifyTerm("ConfirmBox/선택된_아이템이_없음");
  const bool sellsRunes = InventoryWindow::instance->SelectTapType == ItemType::Rune;
  const REQUEST_SELL_ITEM sale{.sellCountMap = sellCountMap, .itemType = sellsRunes ? ItemType::Rune : ItemType::Item};
  if (HoldsSomethingWorn(sale)) return;
  // The purse stops at its cap, and the server sells nothing that it cannot pay for in full.
  if (GlobalMethod::Gold() + sellTotal > std::numeric_limits<int>::max()) return NotifyTerm("ConfirmBox/PurseFull");

  // The sale is captured by value, so what is sent is what the player was asked about. The awaited
  // check is repeated inside, because another request may have gone out while the box was open.
  ConfirmBox::Ask(Localization("ConfirmBox/판매하시겠습니까"), [sale] {
    if (ServerMessage::IsAwaited(Protocol::RESULT_SELL_ITEM)) return;
    ServerMessage::Ask<RESULT_SELL_ITEM>(sale,
                                         [sale](const RESULT_SELL_ITEM& answer) { ResultSellItem(sale, answer); });
  });
}

// The choice may have changed while the request was out, so only what was sent counts.
void ItemSellUI::ResultSellItem(const REQUEST_SELL_ITEM& sent, const RESULT_SELL_ITEM& answer) {
  // The sold goods must leave the player state before the inventory is refreshed, or they would be
  // listed again.
  RemoveSold(sent);
  GlobalMethod::SetGold(answer.CurrUserGold);
  ConfirmBox::Notify(Localization("ConfirmBox/{0}골드획득", answer.GetGold));
  const Ref<InventoryWindow> inventory = InventoryWindow::instance;
  if (inventory && inventory->IsActive()) inventory->RefreshList();
}
