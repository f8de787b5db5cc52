// The player's progress in stages, mines and the other modes against monsters.
#pragma once

#include "wire/definition/modes.hpp"
#include "wire/records/system_time.hpp"
#include "wire/values.hpp"

namespace MsgStruct {

struct StageInfo {
  int32_t stageID = 0;
  int32_t result = 0;  // 0 until it is cleared
  WireList<int32_t> isCompleteQuests;
  int32_t isGetStageQuestReward = 0;
  SYSTEMTIME getStageQuestRewardDate;
  int32_t todayPlayCount = 0;
  int32_t todayResetCount = 0;
  SYSTEMTIME lastEnterDate;

  WIRE_FIELDS(stageID, result, isCompleteQuests, isGetStageQuestReward, getStageQuestRewardDate, todayPlayCount,
              todayResetCount, lastEnterDate)
};

struct MineInfo {
  int32_t stageID = 0;
  int32_t result = 0;  // 0 until it is cleared
  int32_t todayPlayCount = 0;
  SYSTEMTIME lastEnterDate;

  WIRE_FIELDS(stageID, result, todayPlayCount, lastEnterDate)
};

// A deposit in a mine.
struct Mineral {
  Definition::MineralType type{};
  Definition::MineralDropItemType dropItem{};
  int32_t maxHp = 0;
  int32_t defense = 0;

  WIRE_FIELDS(type, dropItem, maxHp, defense)
};

struct DropItem {
  int32_t itemID = 0;
  int32_t count = 0;
  WIRE_FIELDS(itemID, count)
};

struct BossRaidInfo {
  int32_t BossRaidID = 0;
  int32_t PlayCount = 0;
  WIRE_FIELDS(BossRaidID, PlayCount)
};

// The sign-in's raid records name the raid that is open to the player under this key, which no raid has. A reader that
// knows nothing of it files the record where no raid is looked up, and an answer without it opens none.
inline constexpr int32_t openBossRaidKey = 0;

// The dungeon of one day of the week.
struct DefendingChampionInfo {
  int32_t dayOfWeek = 0;
  int32_t SuccessCount = 0;
  SYSTEMTIME LastPlayTime;
  WIRE_FIELDS(dayOfWeek, SuccessCount, LastPlayTime)
};

struct DefenderInfo {
  int32_t maxClearedStageNumber = 0;
  int32_t stamina = 0;
  SYSTEMTIME lastEnterDate;
  SYSTEMTIME lastChargeDate;

  WIRE_FIELDS(maxClearedStageNumber, stamina, lastEnterDate, lastChargeDate)
};

}  // namespace MsgStruct
