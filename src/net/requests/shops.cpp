/*
 * Buys from the shops and merchants and applies what the server answers. Balances are set to the
 * answer's totals, never computed here. Some handlers store the bought item themselves, while
 * others leave that to the subscriber of their signal, so check which one does before adding a
 * `StoreItem`. Gold and stamina purchases share `ConfirmPurchase` for the refresh and the dialog.
 */
#include "net/requests/shops.hpp"

#include "content/tables/global_data.hpp"
#include "net/lobby_signals.hpp"
#include "net/request.hpp"
#include "net/requests/outcomes.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;

constexpr int kDefaultFreeStamina = 5;

// Stores nothing itself. The first signal's subscriber applies the box, so the order matters: the
// shop redraws on the second and must find the contents in place.
void ResultBuyLuckyBox(const RESULT_BUY_LUCKY_BOX& answer) {
  luckyBoxOpened.Raise(answer);
  luckyBoxBought.Raise(answer.luckyBoxId);
}

// An unreadable answer becomes an empty list instead of an exception, so the shop still hears that
// an answer came.
OrderedMap<int32_t, UserShopInfo> ReadShopSlots(Nexo::buffer& answer) {
  try {
    return answer.extract<RESULT_USERSHOP_VIEW>().dicShopList;
  } catch (const WireError&) {
    return {};
  }
}

void ResultRequestShopItemList(Nexo::buffer& answer) {
  const auto slots = ReadShopSlots(answer);
  shopItemListReceived.Raise(slots);
  // `at(0)` would throw on an empty or partial list. Slot 0's time stands for the whole merchant.
  if (!slots.contains(0)) return;
  // A merchant without a readable time to change its goods is not opened; the list above still holds.
  const std::optional<DateTime> update = slots.at(0).NextUpdateTime.ReadDateTime();
  if (update) equipmentShopOpened.Raise(*update);
}

// Only the gold is settled here; the item's new total travels with the signal and is stored by its
// subscriber.
void ResultUserShopBuy(const RESULT_USERSHOP_BUY& answer) {
  GlobalMethod::SetGold(answer.nNowGold);
  userShopItemBought.Raise(answer.thisTimeItemInfo, answer.finalItemInfo);
}

void ResultArenaShopList(const RESULT_ARENA_SHOP_LIST& answer) { arenaShopListReceived.Raise(answer.productMap); }

// Unlike the equipment merchant's purchase, this one stores the item here. The dialog names the
// count just bought and the records take the final one: buying 2 with 5 already owned shows 2 and
// stores 7.
void ResultArenaShopBuy(const RESULT_ARENA_SHOP_BUY& answer) {
  const ItemAttribute& item = GlobalData::instance->ItemAttributeMap(answer.finalItemInfo.iD);
  const std::string name = Localization(Format("Item/{0}Name", item.id));
  ConfirmBox::Notify(Localization("ConfirmBox/{0}을{1}개_구입했습니다", name, answer.thisTimeItemInfo.count));
  GlobalMethod::SetMedal(answer.remainMedal);
  StoreItem(answer.finalItemInfo);
  // Asks for the products afresh after the purchase. The signal below does not wait for that list.
  RequestArenaShopList();
  arenaShopItemBought.Raise();
}

void ResultIAPBuyInfo(const RESULT_IAP_BUY_INFO& answer) { iapInfoReceived.Raise(answer.iapInfoList); }

// The transaction id comes from the request, not from the answer. The VIP record and the item are
// stored first, so the subscriber that finishes the transaction finds them in place.
void ResultBuyCash(const RESULT_BUY_CASH& answer, const std::string& productTxID) {
  instance->vipInfo = answer.vipInfo;
  StoreItem(answer.addItemInfo);
  cashBought.Raise(answer, productTxID);
}

// The currency's name is translated first and then put into the translated sentence. Call it after
// the balances are set, since `userInfoChanged` makes the displays read them.
void ConfirmPurchase(std::string_view currencyTerm) {
  userInfoChanged.Raise();
  ConfirmBox::Notify(Localization("ConfirmBox/{0}을_구입했습니다", Localization(currencyTerm)));
}

void ResultBuyGold(const RESULT_BUY_GOLD& answer) {
  GlobalMethod::SetGold(answer.gold);
  GlobalMethod::SetCrystal(answer.remainCrystal);
  instance->vipInfo.buyGoldCount = answer.buyGoldCount;
  ConfirmPurchase("Basic/gold");
}

void ResultBuyStamina(const RESULT_BUY_STAMINA& answer) {
  GlobalMethod::SetCrystal(answer.remainCrystal);
  // The recharge clock is taken along with the stamina, so the next point is counted from the
  // server's last charge.
  SyncStamina(answer.stamina, answer.lastStaminaChargeTime);
  ConfirmPurchase("Basic/stamina");
}

void ResultChargeFreeStamina(const RESULT_CHARGE_FREE_STAMINA& answer) {
  // This amount, 5 where the table has none, is only for the dialog. The balance comes from the
  // answer.
  const int amount = GlobalData::instance->ConfigAttributeMapToInt("FreeChargeStaminaCount", kDefaultFreeStamina);
  ConfirmBox::Notify(Localization("ConfirmBox/NStaminaChared", amount));
  GlobalMethod::SetStamina(answer.remainStamina);
  userInfoChanged.Raise();
}

}  // namespace

void BuyLuckyBox(int32_t luckyBoxID, int64_t keyItemUID) {
  Ask(REQUEST_BUY_LUCKY_BOX{.luckyBoxId = luckyBoxID, .keyItemUID = keyItemUID}, ResultBuyLuckyBox);
}

void RequestShopItemList() {
  // The handler takes the raw buffer, which does not tell the type of the answer, so the protocol
  // is named here.
  Ask(REQUEST_USERSHOP_VIEW{}, Protocol::RESULT_USERSHOP_VIEW, ResultRequestShopItemList, Overlay::Clear);
}

void RequestUserShopBuy(int32_t slotNumber) { Ask(REQUEST_USERSHOP_BUY{.nSlot = slotNumber}, ResultUserShopBuy); }

void RequestArenaShopList() { Ask(REQUEST_ARENA_SHOP_LIST{}, ResultArenaShopList); }

void RequestArenaShopBuy(int32_t itemID) { Ask(REQUEST_ARENA_SHOP_BUY{.itemID = itemID}, ResultArenaShopBuy); }

void RequestIAPBuyInfo() { Ask(REQUEST_IAP_BUY_INFO{}, ResultIAPBuyInfo); }

// The server expects this one store type, whichever store made the sale.
void RequestBuyCash(const std::string& productTxID, const std::string& productReceipt) {
  // The lambda keeps its own copy of the transaction id, because the caller's string may be gone
  // when the answer arrives.
  Ask<RESULT_BUY_CASH>(
      REQUEST_BUY_CASH{
          .storeType = Definition::StoreType::PlayStore, .productTxID = productTxID, .productReceipt = productReceipt},
      [productTxID](const RESULT_BUY_CASH& answer) { ResultBuyCash(answer, productTxID); }, Overlay::Dark);
}

void BuyGold() { Ask(REQUEST_BUY_GOLD{}, ResultBuyGold); }

void BuyStamina() { Ask(REQUEST_BUY_STAMINA{}, ResultBuyStamina); }

void ChargeFreeStamina() { AskOnce(REQUEST_CHARGE_FREE_STAMINA{}, ResultChargeFreeStamina); }

}  // namespace ServerMessage
