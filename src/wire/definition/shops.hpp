// The kinds of rewards, prices and stores, and what the fixed offers cost.
#pragma once

#include "base/enum.hpp"

namespace Definition {

VYR_ENUM(RewardType, int32_t, None, Gold, Crystal, Stamina, Item, AccountExp, ArenaMedal, Rune, RandomRune)
VYR_ENUM(ShopType, int32_t, SoulStoneBox, Equipment, ArenaShop)
VYR_ENUM(PriceType, int32_t, Gold, Crystal, Medal)
VYR_ENUM(StoreType, int32_t, PlayStore, AppStore, OneStore)
VYR_ENUM(PaymentMethod, int32_t, Direct, Season, One)

inline constexpr int CRYSTAL_PAY_BUY_STAMINA = 50;
inline constexpr int STAMINA_BUY_BY_CRYSTAL = 120;  // stamina that one purchase brings
inline constexpr int CRYSTAL_TO_GOLD_PRICE = 50;

inline constexpr int USERSHOP_REFRESH_HOUR = 6;
inline constexpr int USERSHOP_INIT_SLOT = 4;
inline constexpr int USERSHOP_MAX_SLOT = 8;

}  // namespace Definition
