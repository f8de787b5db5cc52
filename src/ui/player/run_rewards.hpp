// What the end of a run grants, and how it goes into the player's records, whether or not a result window shows it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "wire/records/heroes.hpp"
#include "wire/records/stages.hpp"

namespace MsgStruct {
struct RESULT_END_DEFENDER;
struct RESULT_END_DEFENDING_CHAMPION;
struct RESULT_END_RAID_GAME;
struct RESULT_END_SURVIVAL;
struct RESULT_MINE_END;
struct RESULT_STAGE_RESULT;
}  // namespace MsgStruct

// What an answer grants, whatever the mode.
struct RunRewards {
  struct Slot {
    MsgStruct::ItemInfo finalRewardItemInfo;     // as the player holds it now
    MsgStruct::ItemInfo thisTimeRewardItemInfo;  // what this run added
  };

  int accountLevel = 0;
  int accountExp = 0;
  int accountGetExp = 0;
  int getGold = 0;
  int getCrystal = 0;
  int heroGetExp = 0;
  // Those whom the server gave that experience: the deck, or the one hero of a survival run.
  std::vector<int64_t> heroUIDs;
  std::array<Slot, 3> slots;
  MsgStruct::RuneInfo finalRewardRuneInfo;
  bool isFirstClear = false;  // the second slot is its reward
};

namespace GlobalMethod {

RunRewards RewardsOf(const MsgStruct::RESULT_STAGE_RESULT& answer);
RunRewards RewardsOf(const MsgStruct::RESULT_END_RAID_GAME& answer);
RunRewards RewardsOf(const MsgStruct::RESULT_END_DEFENDING_CHAMPION& answer);
RunRewards RewardsOf(const MsgStruct::RESULT_END_DEFENDER& answer);
// Gold by the place; the first three items, one of each.
RunRewards RewardsOf(const MsgStruct::RESULT_END_SURVIVAL& answer);
// A mine grants no experience: the account stays as it is.
RunRewards RewardsOf(const MsgStruct::RESULT_MINE_END& answer);
// The share of the pot that a place takes.
int SurvivalRankReward(int rank, int allRewardGold);

// The account's level (celebrated when it rises) and experience, the gold and crystals gained, and the item and
// rune records as they are held now.
void StoreRunRewards(const RunRewards& rewards);
// As far as the account's level lets a hero grow; nothing for a hero already at its cap.
MsgStruct::HeroInfo GrownHero(MsgStruct::HeroInfo hero, int gain);
bool IsHeroCapped(const MsgStruct::HeroInfo& hero);
// The experience that fills that hero level.
int HeroExpToLevelUp(int level);
// The highest level that the account's level lets a hero reach.
int HeroLevelCap();
// The crystals that the stage's stars earn when the answer says that they were earned this time.
int StageQuestRewardCrystals(bool isGetStageQuestReward);
// The stage's record, and the next stage to mark as new when the player has none of it.
void SaveStageInfo(const MsgStruct::StageInfo& record);

// Advances, by one step, the game service's achievement that the setting names, once the player has signed in there.
void AdvanceAchievement(std::string_view setting);

// For an answer that comes when no result window stands to show it: it still counts, as the window would have
// counted it. A run lost in a mode that shows a defeat panel has nothing to write.
void StoreRunEnd(const MsgStruct::RESULT_STAGE_RESULT& answer);
void StoreRunEnd(const MsgStruct::RESULT_END_RAID_GAME& answer);
void StoreRunEnd(const MsgStruct::RESULT_END_DEFENDING_CHAMPION& answer);
void StoreRunEnd(const MsgStruct::RESULT_END_DEFENDER& answer);
void StoreRunEnd(const MsgStruct::RESULT_END_SURVIVAL& answer);
void StoreRunEnd(const MsgStruct::RESULT_MINE_END& answer);

}  // namespace GlobalMethod
