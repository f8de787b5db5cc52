// Progress in quests, and the cards that pay daily.
#pragma once

#include "wire/records/system_time.hpp"
#include "wire/values.hpp"

namespace MsgStruct {

struct QuestInfo {
  int64_t uidOwner = 0;
  int32_t QuestID = 0;
  int32_t TargetValue = 0;  // the progress so far
  int32_t IsReward = 0;

  WIRE_FIELDS(uidOwner, QuestID, TargetValue, IsReward)
};

struct SeasonCardInfo {
  int32_t questID = 0;
  SYSTEMTIME startDate;
  SYSTEMTIME endDate;
  SYSTEMTIME lastReceivedDate;
  int32_t receivedCount = 0;

  WIRE_FIELDS(questID, startDate, endDate, lastReceivedDate, receivedCount)
};

}  // namespace MsgStruct
