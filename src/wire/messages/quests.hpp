// Reporting progress in quests and collecting their rewards.
#pragma once

#include "wire/definition/quests.hpp"
#include "wire/message.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/quests.hpp"

namespace MsgStruct {

// Reports progress on one quest, learns which quests that cleared, and collects a reward. An
// update is answered with two lists, day quests and achievements; REQUEST_QUEST_GET_REWARD then
// names one quest by the same QuestType and QuestID.
struct REQUEST_QUEST_UPDATE : Request<REQUEST_QUEST_UPDATE, Protocol::REQUEST_QUEST_UPDATE> {
  Definition::QuestType QuestType{};
  int32_t QuestID = 0;
  // Added to the progress so far, not a new total: from 3, a value of 2 leads to 5.
  int32_t AddTargetValue = 0;
  WIRE_FIELDS(QuestType, QuestID, AddTargetValue)
};

struct RESULT_QUEST_UPDATE : Result<RESULT_QUEST_UPDATE, Protocol::RESULT_QUEST_UPDATE> {
  WireList<QuestInfo> ClearDayQuestInfo = wireEmpty;
  WireList<QuestInfo> ClearAchievementsInfo = wireEmpty;
  WIRE_FIELDS(ClearDayQuestInfo, ClearAchievementsInfo)
};

struct REQUEST_QUEST_GET_REWARD : Request<REQUEST_QUEST_GET_REWARD, Protocol::REQUEST_QUEST_GET_REWARD> {
  Definition::QuestType QuestType{};
  int32_t QuestID = 0;
  WIRE_FIELDS(QuestType, QuestID)
};

struct RESULT_QUEST_GET_REWARD : Result<RESULT_QUEST_GET_REWARD, Protocol::RESULT_QUEST_GET_REWARD> {
  // Type and id name the quest together. The reply has both, so it can be matched without keeping
  // the request.
  Definition::QuestType QuestType{};
  int32_t QuestID = 0;
  WireList<ItemInfo> RewarItemList = wireEmpty;
  SeasonCardInfo seasonCardInfo;
  WireList<RuneInfo> rewarRuneList = wireEmpty;

  WIRE_FIELDS(QuestType, QuestID, RewarItemList, seasonCardInfo, rewarRuneList)
};

}  // namespace MsgStruct
