// Lucky boxes, merchants, store purchases, and buying gold and stamina.
#pragma once

#include "wire/definition/error_code.hpp"
#include "wire/definition/shops.hpp"
#include "wire/message.hpp"
#include "wire/records/account.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/shops.hpp"
#include "wire/records/system_time.hpp"

namespace MsgStruct {

// Sells to the player from several counters: lucky boxes, the user shop, the arena shop, store
// purchases, and gold and stamina. The two shops and the store have a listing pair and a buying
// pair; the rest are bought in one exchange. The buying replies bring the balance left in
// crystals, gold or medals, so the purse can be set from the reply instead of being worked out.
struct REQUEST_BUY_LUCKY_BOX : Request<REQUEST_BUY_LUCKY_BOX, Protocol::REQUEST_BUY_LUCKY_BOX> {
  int32_t luckyBoxId = 0;
  int64_t keyItemUID = 0;
  WIRE_FIELDS(luckyBoxId, keyItemUID)
};

struct RESULT_BUY_LUCKY_BOX : Result<RESULT_BUY_LUCKY_BOX, Protocol::RESULT_BUY_LUCKY_BOX> {
  int32_t luckyBoxId = 0;
  WireList<ItemInfo> rewardItemInfoList;
  // Keyed by a 32-bit number and therefore not by item uid, which is 64-bit; takeHeroMap beside it
  // has 64-bit keys.
  WireMap<int32_t, int32_t> rewardItemCountMap;
  WireMap<int64_t, HeroInfo> takeHeroMap;
  int32_t remainCrystal = 0;
  ItemInfo keyItemInfo;

  WIRE_FIELDS(luckyBoxId, rewardItemInfoList, rewardItemCountMap, takeHeroMap, remainCrystal, keyItemInfo)
};

struct REQUEST_USERSHOP_VIEW : Request<REQUEST_USERSHOP_VIEW, Protocol::REQUEST_USERSHOP_VIEW> {};

struct RESULT_USERSHOP_VIEW : Result<RESULT_USERSHOP_VIEW, Protocol::RESULT_USERSHOP_VIEW> {
  WireMap<int32_t, UserShopInfo> dicShopList;
  WIRE_FIELDS(dicShopList)
};

struct REQUEST_USERSHOP_BUY : Request<REQUEST_USERSHOP_BUY, Protocol::REQUEST_USERSHOP_BUY> {
  int32_t nSlot = 0;
  WIRE_FIELDS(nSlot)
};

struct RESULT_USERSHOP_BUY : Result<RESULT_USERSHOP_BUY, Protocol::RESULT_USERSHOP_BUY> {
  // The purchase itself, with the whole stack in finalItemInfo: 2 bought on top of 5 gives 2 here
  // and 7 there.
  ItemInfo thisTimeItemInfo;
  ItemInfo finalItemInfo;
  int32_t nNowGold = 0;
  WIRE_FIELDS(thisTimeItemInfo, finalItemInfo, nNowGold)
};

struct REQUEST_ARENA_SHOP_LIST : Request<REQUEST_ARENA_SHOP_LIST, Protocol::REQUEST_ARENA_SHOP_LIST> {};

struct RESULT_ARENA_SHOP_LIST : Result<RESULT_ARENA_SHOP_LIST, Protocol::RESULT_ARENA_SHOP_LIST> {
  WireMap<int32_t, ArenaShopItem> productMap;
  WIRE_FIELDS(productMap)
};

struct REQUEST_ARENA_SHOP_BUY : Request<REQUEST_ARENA_SHOP_BUY, Protocol::REQUEST_ARENA_SHOP_BUY> {
  int32_t itemID = 0;
  WIRE_FIELDS(itemID)
};

struct RESULT_ARENA_SHOP_BUY : Result<RESULT_ARENA_SHOP_BUY, Protocol::RESULT_ARENA_SHOP_BUY> {
  ItemInfo thisTimeItemInfo;
  ItemInfo finalItemInfo;
  int32_t remainMedal = 0;
  // Has the type of the values in productMap, so one entry can be renewed after a purchase without
  // asking for the whole list again.
  ArenaShopItem arenaShopItem;

  WIRE_FIELDS(thisTimeItemInfo, finalItemInfo, remainMedal, arenaShopItem)
};

struct REQUEST_IAP_BUY_INFO : Request<REQUEST_IAP_BUY_INFO, Protocol::REQEUST_IAP_BUY_INFO> {};

struct RESULT_IAP_BUY_INFO : Result<RESULT_IAP_BUY_INFO, Protocol::RESULT_IAP_BUY_INFO> {
  WireList<IAPInfo> iapInfoList;
  WIRE_FIELDS(iapInfoList)
};

struct REQUEST_BUY_CASH : Request<REQUEST_BUY_CASH, Protocol::REQUEST_BUY_CASH> {
  Definition::StoreType storeType{};
  WireText productTxID;
  // The store's proof of payment. Stores differ in how a receipt is checked, so storeType,
  // productTxID and this text have to come from the same purchase.
  WireText productReceipt;
  WIRE_FIELDS(storeType, productTxID, productReceipt)
};

struct RESULT_BUY_CASH : Result<RESULT_BUY_CASH, Protocol::RESULT_BUY_CASH> {
  int32_t cashItemId = 0;
  int32_t remainCrystal = 0;
  VIPInfo vipInfo;
  ItemInfo addItemInfo;
  // The verdict travels in the body beside the goods, so the arrival of this reply does not by
  // itself mean that the purchase went through.
  Definition::ErrorCode errorCode{};

  WIRE_FIELDS(cashItemId, remainCrystal, vipInfo, addItemInfo, errorCode)
};

// The request cannot name an amount or a price, as it has no fields of its own; the sender learns
// the outcome from the reply.
struct REQUEST_BUY_GOLD : Request<REQUEST_BUY_GOLD, Protocol::REQUEST_BUY_GOLD> {};

struct RESULT_BUY_GOLD : Result<RESULT_BUY_GOLD, Protocol::RESULT_BUY_GOLD> {
  int32_t gold = 0;
  int32_t remainCrystal = 0;
  int32_t buyGoldCount = 0;
  WIRE_FIELDS(gold, remainCrystal, buyGoldCount)
};

struct REQUEST_BUY_STAMINA : Request<REQUEST_BUY_STAMINA, Protocol::REQUEST_BUY_STAMINA> {};

struct RESULT_BUY_STAMINA : Result<RESULT_BUY_STAMINA, Protocol::RESULT_BUY_STAMINA> {
  int32_t stamina = 0;
  int32_t remainCrystal = 0;
  int32_t buyStaminaCount = 0;
  SYSTEMTIME lastStaminaChargeTime;

  WIRE_FIELDS(stamina, remainCrystal, buyStaminaCount, lastStaminaChargeTime)
};

struct REQUEST_CHARGE_FREE_STAMINA : Request<REQUEST_CHARGE_FREE_STAMINA, Protocol::REQUEST_CHARGE_FREE_STAMINA> {};

struct RESULT_CHARGE_FREE_STAMINA : Result<RESULT_CHARGE_FREE_STAMINA, Protocol::RESULT_CHARGE_FREE_STAMINA> {
  int32_t remainStamina = 0;
  WIRE_FIELDS(remainStamina)
};

}  // namespace MsgStruct
