// Offers of the shops, and rewards.
#pragma once

#include "wire/definition/shops.hpp"
#include "wire/records/system_time.hpp"
#include "wire/values.hpp"

namespace MsgStruct {

// One slot of the equipment merchant.
struct UserShopInfo {
  int32_t Slot = 0;
  int32_t ItemID = 0;
  int32_t ItemCount = 0;
  int32_t IsBuy = 0;
  SYSTEMTIME LastUpdateTime;
  // Left unset, it converts to a moment in 1900, so a timer that waits for it has already run out.
  SYSTEMTIME NextUpdateTime;
  SYSTEMTIME LastBuyTime;
  int32_t price = 0;

  WIRE_FIELDS(Slot, ItemID, ItemCount, IsBuy, LastUpdateTime, NextUpdateTime, LastBuyTime, price)
};

struct ShopSoulStoneInfo {
  // 32 bits wide, unlike the 64-bit UID of RewardInfo.
  int32_t UID = 0;
  int32_t Count = 0;
  WIRE_FIELDS(UID, Count)
};

struct ArenaShopItem {
  int32_t itemID = 0;
  int32_t itemCount = 0;
  int32_t price = 0;  // in medals
  SYSTEMTIME lastBuyDate;

  WIRE_FIELDS(itemID, itemCount, price, lastBuyDate)
};

struct IAPInfo {
  int32_t productID = 0;
  WIRE_FIELDS(productID)
};

struct RewardInfo {
  Definition::RewardType Type{};
  // 64 bits wide like the uids of heroes and items, so it must not be narrowed to the int32_t of
  // ID.
  int64_t UID = 0;
  int32_t ID = 0;
  int32_t Count = 0;

  WIRE_FIELDS(Type, UID, ID, Count)
};

}  // namespace MsgStruct
