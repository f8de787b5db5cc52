// Questions about the player's state and the design data that many windows share. No match gives zero.
#pragma once

#include <vector>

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

// Whether the battle menu marks the mode as new.
bool IsNewStage();
bool IsNewArena();
bool IsNewEliteArena();
bool IsNewDefender();

}  // namespace GlobalMethod
