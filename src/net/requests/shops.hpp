// Lucky boxes, the two merchants, store purchases, and buying gold and stamina.
#pragma once

#include "base/signal.hpp"
#include "wire/messages/shops.hpp"

namespace ServerMessage {

// Crystals pay when `keyItemUID` is 0.
void BuyLuckyBox(int32_t luckyBoxID, int64_t keyItemUID);
// The result window shows the box, and applies it to the player state.
inline Signal<const MsgStruct::RESULT_BUY_LUCKY_BOX&> luckyBoxOpened;
// Follows it with the box's id: the shop keeps that as `lastOpenBoxID` and redraws the soul-stone tab.
inline Signal<int32_t> luckyBoxBought;

void RequestShopItemList();
// The equipment merchant's slots, which replace the shop's. Empty when the answer could not be read.
inline Signal<const OrderedMap<int32_t, MsgStruct::UserShopInfo>&> shopItemListReceived;
// Follows it unless slot 0 is missing: the shop opens the merchant's tab and counts down to this moment.
inline Signal<DateTime> equipmentShopOpened;

void RequestUserShopBuy(int32_t slotNumber);
// What was bought, and the player's new total of it. The result window stores that and asks for the slots again.
inline Signal<const MsgStruct::ItemInfo&, const MsgStruct::ItemInfo&> userShopItemBought;

void RequestArenaShopList();
// The shop opens the arena tab with these products.
inline Signal<const OrderedMap<int32_t, MsgStruct::ArenaShopItem>&> arenaShopListReceived;

void RequestArenaShopBuy(int32_t itemID);
// The item panel redraws, and enables its buy button again.
inline Signal<> arenaShopItemBought;

void RequestIAPBuyInfo();
// The cash shop fills itself, leaving out these one-time products.
inline Signal<const std::vector<MsgStruct::IAPInfo>&> iapInfoReceived;

// The receipt is a secret: keep it out of every log.
void RequestBuyCash(const std::string& productTxID, const std::string& productReceipt);
// The server's verdict and the transaction that it is on, which the cash shop finishes. The VIP record and the item
// are already stored.
inline Signal<const MsgStruct::RESULT_BUY_CASH&, const std::string&> cashBought;

void BuyGold();
void BuyStamina();
void ChargeFreeStamina();

}  // namespace ServerMessage
