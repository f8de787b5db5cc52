// What it costs to grow heroes, items and runes, and what they fetch. The windows and the sandbox both count by these.
#pragma once

#include <span>

#include "wire/records/heroes.hpp"

class GlobalData;
struct ItemAttribute;
struct MonsterAttribute;

namespace Rules {

// Heroes.
bool IsSoulStoneOf(const ItemAttribute& item, int heroID);
int SoulStonesToObtain(const GlobalData& tables);
int SoulStonesToReach(const GlobalData& tables, int enchantLv);
// At the highest level that the account allows, with a full bar.
bool IsExpFull(const GlobalData& tables, const MsgStruct::HeroInfo& hero, int accountLevel);
int SkillUpgradePrice(const GlobalData& tables, int skillLevel);
// Whether the hero's enchant level allows one more awake piece.
bool HasRoomForAwakePiece(const MsgStruct::HeroInfo& hero);

// Equipment.
enum class Fit { Fits, WrongClass, WrongPart, LevelTooLow };
bool FitsClass(const ItemAttribute& item, const MonsterAttribute& hero);
Fit JudgeFit(const ItemAttribute& item, const MonsterAttribute& hero, int heroLevel, int slotNumber);

// The next attempt on an item of that enchant level.
int ItemEnchantPrice(const ItemAttribute& item, int enchantLv);
int ItemEnchantStones(const GlobalData& tables, int enchantLv);
bool BringsExtraStat(int reachedLevel);
// Raises the item by a level. The extra stat only counts on a level that brings one.
void RaiseEnchantLevel(MsgStruct::ItemInfo& item, Definition::Stat extraStat, float extraValue);
float EnchantedValue(int enchantLv, float value);

int ItemSellPrice(const ItemAttribute& item, int count);

// Runes.
struct RuneFeed {
  int price = 0;
  int lv = 0;  // what the rune comes to
  int exp = 0;
};
// What fills that level; 0 for one without a row.
int RuneMaxExp(const GlobalData& tables, int lv);
RuneFeed FeedRune(const GlobalData& tables, const MsgStruct::RuneInfo& rune,
                  std::span<const MsgStruct::RuneInfo> materials);
int RuneSellPrice(const GlobalData& tables, int lv);
int RuneUnequipPrice(const GlobalData& tables);

}  // namespace Rules
