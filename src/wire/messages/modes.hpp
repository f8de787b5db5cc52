// Entering and ending boss raids, day-of-week dungeons, wave defence and survival. Rewards come twice: "thisTime" is
// what was gained, "final" the stack as the player now holds it.
#pragma once

#include "wire/definition/modes.hpp"
#include "wire/message.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/stages.hpp"
#include "wire/records/system_time.hpp"

namespace MsgStruct {

// Carries each mode through the same two exchanges: an ENTER pair opens the run, and an END pair
// reports how it went and brings back experience, gold and rewards. The raid, champion and
// defender reports list the heroes played by uid; survival is entered with one hero, and its
// closing reply names that hero instead. Survival also has a CONTINUE pair, answered with the
// crystals left.
struct REQUEST_ENTER_BOSS_RAID : Request<REQUEST_ENTER_BOSS_RAID, Protocol::REQUEST_ENTER_BOSS_RAID> {
  int32_t BossRaidID = 0;
  WIRE_FIELDS(BossRaidID)
};

struct RESULT_ENTER_BOSS_RAID : Result<RESULT_ENTER_BOSS_RAID, Protocol::RESULT_ENTER_BOSS_RAID> {
  int32_t BossRaidID = 0;
  SYSTEMTIME LastStaminaChargeTime;
  int32_t Stamina = 0;
  WIRE_FIELDS(BossRaidID, LastStaminaChargeTime, Stamina)
};

struct REQUEST_END_RAID_GAME : Request<REQUEST_END_RAID_GAME, Protocol::REQUEST_END_RAID_GAME> {
  bool isWin = false;
  WireList<int64_t> playedHeroUIDs;
  WIRE_FIELDS(isWin, playedHeroUIDs)
};

struct RESULT_END_RAID_GAME : Result<RESULT_END_RAID_GAME, Protocol::RESULT_END_RAID_GAME> {
  BossRaidInfo ClearBossRaidInfo;
  bool isClear = false;
  int32_t accountLevel = 0;
  int32_t accountExp = 0;
  int32_t accountGetExp = 0;
  int32_t getGold = 0;
  int32_t heroGetExp = 0;
  ItemInfo finalRewardItemInfo;
  // With 5 of an item in hand and 3 won, this holds 3 and finalRewardItemInfo 8. Showing the final
  // record as the prize would overstate it, and adding this one to a stack already replaced by the
  // final one would count the 3 twice.
  ItemInfo thisTimeRewardItemInfo;
  // Runes have the final form only, so this one record serves both to show the prize and to store
  // it.
  RuneInfo finalRewardRuneInfo;

  WIRE_FIELDS(ClearBossRaidInfo, isClear, accountLevel, accountExp, accountGetExp, getGold, heroGetExp,
              finalRewardItemInfo, thisTimeRewardItemInfo, finalRewardRuneInfo)
};

struct REQUEST_ENTER_DEFENDING_CHAMPION
    : Request<REQUEST_ENTER_DEFENDING_CHAMPION, Protocol::REQUEST_ENTER_DEFENDING_CHAMPION> {
  int32_t dayOfWeek = 0;
  Definition::Difficulty difficulty{};
  WIRE_FIELDS(dayOfWeek, difficulty)
};

struct RESULT_ENTER_DEFENDING_CHAMPION
    : Result<RESULT_ENTER_DEFENDING_CHAMPION, Protocol::RESULT_ENTER_DEFENDING_CHAMPION> {
  DefendingChampionInfo defendingChampionInfo;
  Definition::Difficulty difficulty{};
  WIRE_FIELDS(defendingChampionInfo, difficulty)
};

struct REQUEST_END_DEFENDING_CHAMPION
    : Request<REQUEST_END_DEFENDING_CHAMPION, Protocol::REQUEST_END_DEFENDING_CHAMPION> {
  bool isWin = false;
  WireList<int64_t> playedHeroUIDs;
  WIRE_FIELDS(isWin, playedHeroUIDs)
};

struct RESULT_END_DEFENDING_CHAMPION : Result<RESULT_END_DEFENDING_CHAMPION, Protocol::RESULT_END_DEFENDING_CHAMPION> {
  // The reply has a flag of its own and does not echo isWin, so read the outcome here and not from
  // what was sent.
  bool isClear = false;
  int32_t accountLevel = 0;
  int32_t accountExp = 0;
  int32_t accountGetExp = 0;
  int32_t getGold = 0;
  int32_t heroGetExp = 0;
  ItemInfo finalRewardItemInfo;
  ItemInfo thisTimeRewardItemInfo;

  WIRE_FIELDS(isClear, accountLevel, accountExp, accountGetExp, getGold, heroGetExp, finalRewardItemInfo,
              thisTimeRewardItemInfo)
};

struct REQUEST_ENTER_DEFENDER : Request<REQUEST_ENTER_DEFENDER, Protocol::REQUEST_ENTER_DEFENDER> {
  int32_t stageID = 0;
  WIRE_FIELDS(stageID)
};

struct RESULT_ENTER_DEFENDER : Result<RESULT_ENTER_DEFENDER, Protocol::RESULT_ENTER_DEFENDER> {
  int32_t StageID = 0;
  SYSTEMTIME LastStaminaChargeTime;
  int32_t Stamina = 0;
  WIRE_FIELDS(StageID, LastStaminaChargeTime, Stamina)
};

struct REQUEST_END_DEFENDER : Request<REQUEST_END_DEFENDER, Protocol::REQUEST_END_DEFENDER> {
  bool isWin = false;
  // The sender reports the gold gathered in this mode; the raid and champion reports have no such
  // field, and gold appears only in their replies.
  int32_t getGold = 0;
  WireList<int64_t> playedHeroUIDs;
  WIRE_FIELDS(isWin, getGold, playedHeroUIDs)
};

struct RESULT_END_DEFENDER : Result<RESULT_END_DEFENDER, Protocol::RESULT_END_DEFENDER> {
  bool isClear = false;
  int32_t accountLevel = 0;
  int32_t accountExp = 0;
  int32_t accountGetExp = 0;
  int32_t getGold = 0;
  int32_t heroGetExp = 0;
  ItemInfo finalRewardItemInfo;
  ItemInfo thisTimeRewardItemInfo;
  DefenderInfo defenderInfo;

  WIRE_FIELDS(isClear, accountLevel, accountExp, accountGetExp, getGold, heroGetExp, finalRewardItemInfo,
              thisTimeRewardItemInfo, defenderInfo)
};

struct REQUEST_ENTER_SURVIVAL : Request<REQUEST_ENTER_SURVIVAL, Protocol::REQUEST_ENTER_SURVIVAL> {
  int64_t enterHeroUID = 0;
  WIRE_FIELDS(enterHeroUID)
};

struct RESULT_ENTER_SURVIVAL : Result<RESULT_ENTER_SURVIVAL, Protocol::RESULT_ENTER_SURVIVAL> {
  int64_t enterHeroUID = 0;
  int32_t monsterSetID = 0;
  int32_t remainStamina = 0;
  // Keep the entries in the order they came: copying them into a container that sorts or hashes
  // would give the names other colours.
  WireMap<int64_t, WireText> userNameMap;  // its order decides the colours of the names
  WireMap<int64_t, HeroInfo> heroInfoMap;
  WireMap<int64_t, ItemInfo> itemInfoMap;
  WireMap<int64_t, AwakeInfo> awakeInfoMap;
  WireMap<int64_t, RuneInfo> runeInfoMap;
  WireList<int64_t> getableHeroUIDList;

  WIRE_FIELDS(enterHeroUID, monsterSetID, remainStamina, userNameMap, heroInfoMap, itemInfoMap, awakeInfoMap,
              runeInfoMap, getableHeroUIDList)
};

struct REQUEST_END_SURVIVAL : Request<REQUEST_END_SURVIVAL, Protocol::REQUEST_END_SURVIVAL> {
  bool isWin = false;
  int32_t rank = 0;
  int32_t score = 0;
  // Plain 32-bit numbers, unlike the 64-bit hero uids in the other reports, so the two kinds of
  // list must not be mixed.
  WireList<int32_t> getSoulList;

  WIRE_FIELDS(isWin, rank, score, getSoulList)
};

struct RESULT_END_SURVIVAL : Result<RESULT_END_SURVIVAL, Protocol::RESULT_END_SURVIVAL> {
  bool isWin = false;
  int32_t accountLevel = 0;
  int32_t accountExp = 0;
  int32_t accountGetExp = 0;
  int32_t rewardGold = 0;
  // rewardGold is the gain and this the purse after it: 200 won on top of 1000 gives rewardGold
  // 200 and remainGold 1200.
  int32_t remainGold = 0;
  int64_t enterHeroUID = 0;
  int32_t heroGetExp = 0;
  int32_t rank = 0;
  // Final stacks with no "thisTime" twin. The amount won is the new stack less the one held
  // before, so compare before overwriting: 8 against 5 means 3 were won.
  WireList<ItemInfo> finalRewardItemList;

  WIRE_FIELDS(isWin, accountLevel, accountExp, accountGetExp, rewardGold, remainGold, enterHeroUID, heroGetExp, rank,
              finalRewardItemList)
};

struct REQUEST_CONTINUE_SURVIVAL : Request<REQUEST_CONTINUE_SURVIVAL, Protocol::REQUEST_CONTINUE_SURVIVAL> {};

struct RESULT_CONTINUE_SURVIVAL : Result<RESULT_CONTINUE_SURVIVAL, Protocol::RESULT_CONTINUE_SURVIVAL> {
  int32_t remainCrystal = 0;
  WIRE_FIELDS(remainCrystal)
};

}  // namespace MsgStruct
