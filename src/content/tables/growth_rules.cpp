/*
 * Works out the costs, limits and gains of growing heroes, items and runes from the design tables.
 * The functions compute and return, except RaiseEnchantLevel, which changes the item it is given.
 * Feeding and selling runes both rest on MaterialExp, so a change there moves both.
 */
#include "content/tables/growth_rules.hpp"

#include <algorithm>

#include "base/format.hpp"
#include "base/numbers.hpp"
#include "content/tables/global_data.hpp"

namespace Rules {
namespace {

using namespace Definition;
using MsgStruct::HeroInfo;
using MsgStruct::ItemInfo;
using MsgStruct::RuneInfo;

constexpr int awakePiecesPerEnchantLevel = 3;
constexpr int levelsPerExtraStat = 3;
constexpr float materialExpShare = 0.4f;
constexpr int sameStatFactor = 2;
// Tied to the selling price, so feeding a material of another stat costs what selling it would
// bring.
constexpr int goldPerRuneExp = RUNE_SELL_PRICE;
constexpr int usualRuneUnequipPrice = 10;

// A level 3 material is worth 40% of the level 2 row's maxExp: 100 there gives 40. Level 1 has no
// level below it and counts as 1.
int MaterialExp(const GlobalData& tables, int lv) {
  return lv <= 1 ? 1 : Truncate(static_cast<float>(RuneMaxExp(tables, lv - 1)) * materialExpShare);
}

Stat StatOf(const GlobalData& tables, const RuneInfo& rune) {
  const RuneAttribute* row = tables.RuneAttributeMap(rune.runeID);
  return row ? row->valueType : Stat::None;
}

}  // namespace

// values[0] is taken for a hero id only once the type test has passed.
bool IsSoulStoneOf(const ItemAttribute& item, int heroID) {
  return item.itemType == ItemType::SoulStone && item.values[0] == static_cast<float>(heroID);
}

int SoulStonesToObtain(const GlobalData& tables) { return tables.ConfigAttributeMapToInt("soulStoneToGetHero", 0); }

// Each level has its own key: enchantLv 3 reads soulStoneToEnchant3.
int SoulStonesToReach(const GlobalData& tables, int enchantLv) {
  return tables.ConfigAttributeMapToInt(Format("soulStoneToEnchant{0}", enchantLv), 0);
}

// Full experience counts only for a hero at the account's level cap; below the cap the answer is
// false.
bool IsExpFull(const GlobalData& tables, const HeroInfo& hero, int accountLevel) {
  return hero.lv >= tables.AccountLevelAttributeMap(accountLevel).maxHeroLevel &&
         hero.exp >= tables.HeroLevelAttributeMap(hero.lv).exp;
}

int SkillUpgradePrice(const GlobalData& tables, int skillLevel) {
  return tables.HeroLevelAttributeMap(skillLevel).skillUpgradePrice;
}

bool HasRoomForAwakePiece(const HeroInfo& hero) {
  if (hero.enchantLv >= MAX_HERO_ENCHANT_LEVEL) return true;
  const auto awakened = std::ranges::count_if(hero.awakedPieceUIDs, [](int64_t uid) { return uid != 0; });
  // Whole division allows three pieces per level, level 0 included: at enchantLv 1, five pieces
  // make 1 and leave room, six make 2 and do not.
  return awakened / awakePiecesPerEnchantLevel <= hero.enchantLv;
}

bool FitsClass(const ItemAttribute& item, const MonsterAttribute& hero) {
  return item.equipClass == ClassType::All || item.equipClass == hero.classType;
}

// The first obstacle found is returned, class before part and part before level. Slot numbers must
// equal the values of equipPart.
Fit JudgeFit(const ItemAttribute& item, const MonsterAttribute& hero, int heroLevel, int slotNumber) {
  if (!FitsClass(item, hero)) return Fit::WrongClass;
  if (static_cast<int>(item.equipPart) != slotNumber) return Fit::WrongPart;
  return heroLevel >= item.limitLv ? Fit::Fits : Fit::LevelTooLow;
}

// The 1.0 makes the product a double, which avoids int overflow while multiplying. limitLv 20 at
// enchantLv 4 costs 20 * 5 = 100 times the base price.
int ItemEnchantPrice(const ItemAttribute& item, int enchantLv) {
  return Truncate(item.limitLv * (enchantLv + 1.0) * ITEM_ENCHANT_DEFAULT_PRICE);
}

int ItemEnchantStones(const GlobalData& tables, int enchantLv) {
  return tables.PriceAttributeMap(Truncate(enchantLv + 1.0)).itemEnchantStone;
}

bool BringsExtraStat(int reachedLevel) {
  return reachedLevel > 0 && reachedLevel <= MAX_ENCHANT_LEVEL && reachedLevel % levelsPerExtraStat == 0;
}

// The level rises on every call; the extra stat is used at 3, 6, 9 and so on, up to
// MAX_ENCHANT_LEVEL.
void RaiseEnchantLevel(ItemInfo& item, Stat extraStat, float extraValue) {
  if (!BringsExtraStat(++item.enchantLv)) return;
  // Lengthens a short list and leaves a longer one alone. The values take the same size so that
  // one index serves both.
  item.addStatTypes.resize(std::max(CountOf(item.addStatTypes), ItemInfo::bonusStatSlots));
  item.addStatValues.resize(item.addStatTypes.size());
  const int entry = item.enchantLv / levelsPerExtraStat;
  item.addStatTypes[entry] = extraStat;
  item.addStatValues[entry] = extraValue;
}

float EnchantedValue(int enchantLv, float value) { return value + GlobalData::GetItemEnchantValue(enchantLv, value); }

int ItemSellPrice(const ItemAttribute& item, int count) {
  return Truncate(static_cast<double>(item.sellPrice) * count);
}

int RuneMaxExp(const GlobalData& tables, int lv) {
  const RuneLevelAttribute* row = tables.RuneLevelAttributeMap(lv);
  return row ? row->maxExp : 0;
}

// A level 1 material of the same stat gives 1 * 2 = 2. Added to a level 1 rune with 49 exp that
// makes 51; if level 1 needs 50, the rune reaches level 2 with 1 left over.
RuneFeed FeedRune(const GlobalData& tables, const RuneInfo& rune, std::span<const RuneInfo> materials) {
  double gained = 0;
  for (const RuneInfo& material : materials) {
    const double factor = StatOf(tables, material) == StatOf(tables, rune) ? sameStatFactor : 1;
    gained += MaterialExp(tables, material.lv) * factor;
  }

  RuneFeed feed{.price = Truncate(gained * goldPerRuneExp), .lv = rune.lv, .exp = Truncate(rune.exp + gained)};
  while (feed.lv < RUNE_MAX_LEVEL && feed.exp >= RuneMaxExp(tables, feed.lv)) feed.exp -= RuneMaxExp(tables, feed.lv++);
  // No experience is kept at the top level, yet the price still covers all that was gained.
  if (feed.lv >= RUNE_MAX_LEVEL) feed.exp = 0;
  return feed;
}

int RuneSellPrice(const GlobalData& tables, int lv) {
  return Truncate(static_cast<double>(MaterialExp(tables, lv)) * RUNE_SELL_PRICE);
}

int RuneUnequipPrice(const GlobalData& tables) {
  return tables.ConfigAttributeMapToInt("RuneUnequipCrystal", usualRuneUnequipPrice);
}

}  // namespace Rules
