// Entering and ending story stages and mines. Rewards come twice: "thisTime" is what was gained, "final" the stack as
// the player now holds it.
#pragma once

#include "wire/message.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/stages.hpp"
#include "wire/records/system_time.hpp"

namespace MsgStruct {

// Runs story stages and mines: an ENTER pair opens a run, and a closing pair reports it and brings
// back the rewards. A stage can also be given up, reset, or played through with raid tickets in a
// single exchange. The stamina left is reported in the entry replies and in the ticket reply, and
// a StageInfo or MineInfo comes with both the entry and the closing reply.
struct REQUEST_ENTER_STAGE : Request<REQUEST_ENTER_STAGE, Protocol::REQUEST_ENTER_STAGE> {
  int32_t enterStageID = 0;
  WIRE_FIELDS(enterStageID)
};

struct RESULT_ENTER_STAGE : Result<RESULT_ENTER_STAGE, Protocol::RESULT_ENTER_STAGE> {
  int32_t enterStageID = 0;
  float attWeight = 0;
  float defWeight = 0;
  float hpWeight = 0;
  SYSTEMTIME RefreshStaminaTime;
  int32_t Stamina = 0;
  StageInfo stageInfo;

  WIRE_FIELDS(enterStageID, attWeight, defWeight, hpWeight, RefreshStaminaTime, Stamina, stageInfo)
};

struct REQUEST_STAGE_RESULT : Request<REQUEST_STAGE_RESULT, Protocol::REQUEST_STAGE_RESULT> {
  int32_t stageID = 0;
  bool isSuccess = false;
  // The flags are told apart by position alone, so keep the order and do not drop the false ones:
  // {true, false, true} without its middle would credit the second quest in place of the third.
  WireList<bool> isCompleteQuests;
  float failExp = 0;

  WIRE_FIELDS(stageID, isSuccess, isCompleteQuests, failExp)
};

struct RESULT_STAGE_RESULT : Result<RESULT_STAGE_RESULT, Protocol::RESULT_STAGE_RESULT> {
  int32_t accountLevel = 0;
  int32_t accountExp = 0;
  int32_t accountGetExp = 0;
  int32_t getGold = 0;
  int32_t heroGetExp = 0;
  StageInfo stageInfo;
  bool isGetStageQuestReward = false;
  bool isFirstClear = false;
  // There are two separate rewards, each as a "thisTime" and "final" pair: the stage's own and the
  // one for a first clear. Look at isFirstClear before showing the second pair.
  ItemInfo thisTimeStageRewardItemInfo;
  ItemInfo finalStageRewardItemInfo;
  ItemInfo thisTImeFirstClearItemInfo;
  ItemInfo finalFirstClearItemInfo;
  int32_t openRaidID = 0;

  WIRE_FIELDS(accountLevel, accountExp, accountGetExp, getGold, heroGetExp, stageInfo, isGetStageQuestReward,
              isFirstClear, thisTimeStageRewardItemInfo, finalStageRewardItemInfo, thisTImeFirstClearItemInfo,
              finalFirstClearItemInfo, openRaidID)
};

struct REQUEST_USE_RAID_TICKET : Request<REQUEST_USE_RAID_TICKET, Protocol::REQUEST_USE_RAID_TICKET> {
  int32_t stageID = 0;
  int32_t useTicketCount = 0;
  WIRE_FIELDS(stageID, useTicketCount)
};

struct RESULT_USE_RAID_TICKET : Result<RESULT_USE_RAID_TICKET, Protocol::RESULT_USE_RAID_TICKET> {
  int32_t accountLevel = 0;
  int32_t accountExp = 0;
  int32_t accountGetExp = 0;
  int32_t getGold = 0;
  int32_t useTicketCount = 0;
  int32_t remainStamina = 0;
  StageInfo stageInfo;
  // A list, where a played stage has a single record, since one request can use several tickets.
  // It starts present and empty, so an unset one can be walked like any other.
  WireList<ItemInfo> thisTimeStageRewardItemInfoList = wireEmpty;
  WireList<ItemInfo> finalStageRewardItemInfoList = wireEmpty;

  WIRE_FIELDS(accountLevel, accountExp, accountGetExp, getGold, useTicketCount, remainStamina, stageInfo,
              thisTimeStageRewardItemInfoList, finalStageRewardItemInfoList)
};

struct REQUEST_RESET_STAGE : Request<REQUEST_RESET_STAGE, Protocol::REQUEST_RESET_STAGE> {
  int32_t stageID = 0;
  WIRE_FIELDS(stageID)
};

struct RESULT_RESET_STAGE : Result<RESULT_RESET_STAGE, Protocol::RESULT_RESET_STAGE> {
  int32_t stageID = 0;
  int32_t resetCount = 0;
  int32_t remainCrystal = 0;
  WIRE_FIELDS(stageID, resetCount, remainCrystal)
};

// Names no stage, so the receiver must already know which one is being played.
struct REQUEST_STAGE_GIVE_UP : Request<REQUEST_STAGE_GIVE_UP, Protocol::REQUEST_STAGE_GIVE_UP> {};

struct RESULT_STAGE_GIVE_UP : Result<RESULT_STAGE_GIVE_UP, Protocol::RESULT_STAGE_GIVE_UP> {};

struct REQUEST_ENTER_MINE : Request<REQUEST_ENTER_MINE, Protocol::REQUEST_ENTER_MINE> {
  int32_t enterStageID = 0;
  WIRE_FIELDS(enterStageID)
};

struct RESULT_ENTER_MINE : Result<RESULT_ENTER_MINE, Protocol::RESULT_ENTER_MINE> {
  int32_t enterStageID = 0;
  SYSTEMTIME RefreshStaminaTime;
  int32_t Stamina = 0;
  MineInfo mineInfo;
  WireList<Mineral> mineralList;

  WIRE_FIELDS(enterStageID, RefreshStaminaTime, Stamina, mineInfo, mineralList)
};

struct REQUEST_MINE_END : Request<REQUEST_MINE_END, Protocol::REQUEST_MINE_END> {
  int32_t stageID = 0;
  bool isSuccess = false;
  // The finds are plain counts in this report. In the reply minerals and stones become ItemInfo
  // pairs, while crystals stay numbers, as getCrystal and finalCrystal.
  int32_t getCrystal = 0;
  int32_t getMineral = 0;
  int32_t getEnchantStone = 0;
  int32_t getAwakeStone = 0;

  WIRE_FIELDS(stageID, isSuccess, getCrystal, getMineral, getEnchantStone, getAwakeStone)
};

struct RESULT_MINE_END : Result<RESULT_MINE_END, Protocol::RESULT_MINE_END> {
  int32_t getGold = 0;
  MineInfo mineInfo;
  int32_t getCrystal = 0;
  // The total after the run: 4 found on top of 50 gives getCrystal 4 and finalCrystal 54.
  int32_t finalCrystal = 0;
  ItemInfo getMineralInfo;
  ItemInfo finalMineralInfo;
  ItemInfo getEnchantStoneInfo;
  ItemInfo finalEnchantStoneInfo;
  ItemInfo getAwakeStoneInfo;
  ItemInfo finalAwakeStoneInfo;

  WIRE_FIELDS(getGold, mineInfo, getCrystal, finalCrystal, getMineralInfo, finalMineralInfo, getEnchantStoneInfo,
              finalEnchantStoneInfo, getAwakeStoneInfo, finalAwakeStoneInfo)
};

}  // namespace MsgStruct
