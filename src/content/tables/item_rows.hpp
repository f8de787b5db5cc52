// The design rows that describe what a player owns, buys or grows.
#pragma once

#include <array>
#include <string>

#include "base/numbers.hpp"
#include "wire/definition/combat.hpp"
#include "wire/definition/heroes.hpp"
#include "wire/definition/items.hpp"
#include "wire/definition/shops.hpp"

class RowReader;

struct ItemAttribute {
  static constexpr int statCount = 4;

  ItemAttribute() = default;
  explicit ItemAttribute(RowReader& row);

  // In gold, for one of the merchant's slots.
  int64_t MerchantPrice() const { return int64_t{buyPrice} * shopItemCount; }

  int id = 0;
  Definition::ItemType itemType{};
  int itemGrade = 0;
  std::string name;
  Definition::EquipPart equipPart{};
  Definition::ClassType equipClass{};
  std::string explanation;
  int limitLv = 0;
  int buyPrice = 0;
  int sellPrice = 0;
  std::string iconName;
  std::array<Definition::Stat, statCount> valueTypes{};
  std::array<float, statCount> values{};
  float dropGoldRate = 0;
  float dropCrystalRate = 0;
  float shopItemRate = 0;
  int shopItemCount = 0;
};

// One attempt to enchant an item.
struct PriceAttribute {
  PriceAttribute() = default;
  explicit PriceAttribute(RowReader& row);

  int lv = 0;
  int itemEnchantStone = 0;
  int itemEnchantPrice = 0;
  float itemEnchantRate = 0;
  float itemEnchantValue = 0;
};

// A group of possible rewards. A place whose item id is 0 is unused.
struct ItemGroupAttribute {
  static constexpr int placeCount = 12;

  ItemGroupAttribute() = default;
  explicit ItemGroupAttribute(RowReader& row);

  int id = 0;
  std::array<int, placeCount> itemIDList{};
  std::array<float, placeCount> itemRatioList{};
  std::array<int, placeCount> itemCountList{};
};

struct RuneAttribute {
  RuneAttribute() = default;
  explicit RuneAttribute(RowReader& row);

  int id = 0;
  Definition::RuneType runeType{};
  std::string iconName;
  Definition::Stat valueType{};
  float baseValue = 0;
};

struct RuneLevelAttribute {
  RuneLevelAttribute() = default;
  explicit RuneLevelAttribute(RowReader& row);

  int lv = 0;
  int maxExp = 0;
  float addRate = 0;
};

struct LuckyBoxAttribute {
  LuckyBoxAttribute() = default;
  explicit LuckyBoxAttribute(RowReader& row);

  int id = 0;
  int sort = 0;
  int rewardGroupID = 0;
  Definition::PriceType priceType{};
  int buyPrice = 0;
  std::string iconName;
  std::string imageName;
  int keyID = 0;  // the item that opens the box in place of its price
};

// A product of the cash shop.
struct CashAttribute {
  CashAttribute() = default;
  explicit CashAttribute(RowReader& row);

  int id = 0;
  int sort = 0;
  std::string name;
  Definition::PaymentMethod paymentMethod{};
  int price = 0;
  int count = 0;  // crystals
  int bonus = 0;
  int paymentPeriod = 0;  // the days that a season card lasts
  int dailyCount = 0;
  int addItemID = 0;
  std::string iconName;
  std::string comment;
  std::string oneStoreProductID;
  std::string googleStoreProductID;
  std::string appleStoreProductID;
};

// A VIP level, and what it allows each day.
struct VIPAttribute {
  VIPAttribute() = default;
  explicit VIPAttribute(RowReader& row);

  // What the level adds to a purchase of so many crystals.
  int BonusCrystals(int count) const { return Truncate(addCrystalRate * 0.01 * count); }

  int level = 0;
  int maxExp = 0;
  int addCrystalRate = 0;  // in percent of a purchase
  int raidTicket = 0;
  int buyStaminaCount = 0;
  int buyGoldCount = 0;
  int resetStageChange = 0;
  int resetArenaChance = 0;
  int userShopCount = 0;
};

struct RecommendRewardAttribute {
  RecommendRewardAttribute() = default;
  explicit RecommendRewardAttribute(RowReader& row);

  int recommendCount = 0;
  Definition::RewardType rewardType{};
  int rewardID = 0;
  int rewardCount = 0;
};

struct AccountLevelAttribute {
  AccountLevelAttribute() = default;
  explicit AccountLevelAttribute(RowReader& row);

  int lv = 0;
  int exp = 0;  // what fills this level
  int maxStamina = 0;
  int maxHeroLevel = 0;
  int midasGold = 0;  // what one purchase of gold yields
};
