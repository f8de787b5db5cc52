// Questions about the player's state and the design data that many windows share. No match gives zero.
#pragma once

#include <vector>

struct MonsterAttribute;

#include "wire/definition/modes.hpp"
#include "wire/definition/shops.hpp"
#include "wire/records/heroes.hpp"

namespace GlobalMethod {

MsgStruct::HeroInfo GetHeroInfo(int heroID);
bool IsOwnHero(int heroID);
int GetItemCount(int itemID);
int64_t GetItemUID(int itemID);
int GetAwakePieceCount();

std::vector<int> GetSoulStoneIDList();
int GetSoulStoneIDFromItemGroup(int itemGroupID);
int StageIdByMonsterID(int monsterID);
// The item that stands for a currency.
int ItemIdByRewardType(Definition::RewardType rewardType);
// Whether a hero of that row may enter where the condition holds; the deck screen keeps the once-a-day rule.
bool MayEnterUnder(Definition::EntryCondition condition, const MonsterAttribute& hero);
// Whether every hero of the stage deck may.
bool DeckMayEnterUnder(Definition::EntryCondition condition);

// Whether the battle menu marks the mode as new.
bool IsNewStage();
bool IsNewArena();
bool IsNewEliteArena();
bool IsNewDefender();

}  // namespace GlobalMethod
