/*
 * Compares the player's state with the quest tables and reports the missing progress to the
 * server. The two sweeps at the end walk the rows, drop those that are finished or still blocked,
 * and pass the rest to a check chosen by action type. The checks read the shared ServerMessage
 * state and send increments, not totals. The free stamina hours defined here also decide what a
 * row of the quest window shows.
 */
#include "lobby/quests/quest_sweep.hpp"

#include "base/numbers.hpp"
#include "content/tables/global_data.hpp"
#include "engine/services/game_service.hpp"
#include "engine/services/settings.hpp"
#include "net/requests/quests.hpp"
#include "net/server_message.hpp"
#include "ui/player/game_day.hpp"
#include "ui/player/look_ups.hpp"

using Definition::QuestActionType;
using Definition::QuestType;
using MsgStruct::ClientInfo;
using MsgStruct::QuestInfo;

namespace {

// Takes the name of a setting, which holds the service's id for the achievement. Does nothing
// while the player is not signed in to the service.
void CompleteServiceAchievement(const std::string& setting) {
  GameService& service = GameService::Current();
  if (service.IsAuthenticated()) service.ReportProgress(Settings::Get(setting), 100);
}

void CompleteAchivementGrowth() { CompleteServiceAchievement("ACHIVEMENT_GROWTH"); }
void CompleteAchivementHeroCollector() { CompleteServiceAchievement("ACHIVEMENT_HERO_COLLECTOR"); }

// Gives 0 when the player has no heroes, which never exceeds a recorded value of 0 or more.
int BestHeroLevel() {
  int best = 0;
  for (const auto& [uid, hero] : ServerMessage::instance->heroInfoMap) best = std::max<int>(best, hero.lv);
  return best;
}

const ClientInfo& Client() { return ServerMessage::instance->clientInfo; }

// The amount is added progress, so callers subtract what the record already holds.
void ReportAchievement(const QuestAttribute& row, int amount) {
  ServerMessage::RequestQuestUpdate(QuestType::Achievement, row.id, amount);
}

void ReportDay(const QuestAttribute& row) { ServerMessage::RequestQuestUpdate(QuestType::Day, row.id, 1); }

// Each achievement check reports what the quest's own record lacks of the player's state.

void CheckAchivementQuestGetHero(const QuestAttribute& row, const QuestInfo&) {
  if (GlobalMethod::IsOwnHero(row.targetKey1)) ReportAchievement(row, 1);
}

// With a best level of 30 and 25 on record, 5 is reported. An equal or lower level sends nothing.
void CheckAchiveMentQuestHeroLevelUp(const QuestAttribute& row, const QuestInfo& info) {
  const int best = BestHeroLevel();
  if (best > info.TargetValue) ReportAchievement(row, best - info.TargetValue);
}

// The service achievement is tied to new progress: level 20 with 19 on record reports 1 and
// completes it, while level 20 with 20 on record returns early.
void CheckAchivementQuestAccountLevelUp(const QuestAttribute& row, const QuestInfo& info) {
  constexpr int grownLevel = 20;
  const int level = Client().accountLevel;
  if (level <= info.TargetValue) return;
  ReportAchievement(row, level - info.TargetValue);
  if (level >= grownLevel) CompleteAchivementGrowth();
}

// From a difference of 1, so that gathering exactly the target's number of heroes counts.
void CheckAchiveMentQuestAchiveHeroCount(const QuestAttribute& row, const QuestInfo& info) {
  constexpr int collectorCount = 10;
  const int owned = CountOf(ServerMessage::instance->heroInfoMap);
  if (owned - info.TargetValue < 1) return;
  ReportAchievement(row, owned - info.TargetValue);
  // Reached only when the count has grown past the record: 10 heroes with 9 on record report 1 and
  // complete the service achievement.
  if (owned >= collectorCount) CompleteAchivementHeroCollector();
}

// A grade is a yes or no condition, so 1 is reported instead of a difference. Any grade number
// from targetKey1 upwards counts.
void CheckAchiveMentQuestArenaGradeUp(const QuestAttribute& row, const QuestInfo&) {
  if (ServerMessage::instance->arenaInfo.Grade >= row.targetKey1) ReportAchievement(row, 1);
}

void CheckAchiveMentQuestEliteArenaGradeUp(const QuestAttribute& row, const QuestInfo&) {
  if (ServerMessage::instance->eliteArenaInfo.Grade >= row.targetKey1) ReportAchievement(row, 1);
}

void CheckAchiveMentQuestTutorial(const QuestAttribute& row, const QuestInfo&) {
  if (Client().tutorialStep > 0) ReportAchievement(row, 1);
}

// Action types without a case get no report from this sweep.
void CheckAchievement(const QuestAttribute& row, const QuestInfo& info) {
  switch (row.actionType) {
    case QuestActionType::GetHero: return CheckAchivementQuestGetHero(row, info);
    case QuestActionType::HeroLevelUp: return CheckAchiveMentQuestHeroLevelUp(row, info);
    case QuestActionType::AccountLevelUp: return CheckAchivementQuestAccountLevelUp(row, info);
    case QuestActionType::AchiveHeroCount: return CheckAchiveMentQuestAchiveHeroCount(row, info);
    case QuestActionType::ArenaGradeUp: return CheckAchiveMentQuestArenaGradeUp(row, info);
    case QuestActionType::EliteArenaGradeUp: return CheckAchiveMentQuestEliteArenaGradeUp(row, info);
    case QuestActionType::Tutorial: return CheckAchiveMentQuestTutorial(row, info);
    default: return;
  }
}

// Inside its hours the quest is reported at every sweep; outside them it shows no progress and cannot be claimed.
void CheckFreeStaminaHours(const QuestAttribute& row, QuestActionType actionType) {
  const std::optional<FreeStaminaHours> hours = FreeStaminaHours::Of(actionType);
  // Below the row's account level nothing happens at all, neither a report nor a reset.
  if (!hours || Client().accountLevel < row.limitAccountLevel) return;
  if (hours->IsOpen()) return ReportDay(row);
  // Changes only the client's record; no request is sent.
  ServerMessage::instance->dayQuestMap[row.id].TargetValue = 0;
}

void CheckDayQUestFreeStamina(const QuestAttribute& row) { CheckFreeStaminaHours(row, QuestActionType::FreeStamina); }
void CheckDayQUestFreeStamina2(const QuestAttribute& row) { CheckFreeStaminaHours(row, QuestActionType::FreeStamina2); }
void CheckDayQUestFreeStamina3(const QuestAttribute& row) { CheckFreeStaminaHours(row, QuestActionType::FreeStamina3); }

void CheckDayQuestRaidCard(const QuestAttribute& row) {
  if (ServerMessage::instance->vipInfo.lv > 0) ReportDay(row);
}

void CheckDayQuestSeasonCard(const QuestAttribute& row) {
  for (const auto& [id, card] : ServerMessage::instance->seasonCardInfoMap) {
    // A card counts when it names this quest and its last received time lies before the present.
    if (card.questID == row.id && GlobalMethod::SystemTimeToDateTime(card.lastReceivedDate) < ServerMessage::Now())
      ReportDay(row);
  }
}

}  // namespace

void CheckAchievements() {
  for (const QuestAttribute& row : GlobalData::instance->achievementsAttributes) {
    const QuestInfo info = ServerMessage::AchivementQuestInfoMap(row.id);
    // A record with the QuestID 0 is never taken as having reached its target, so such a row still
    // gets its check.
    if (info.IsReward == 1 || (info.QuestID != 0 && info.TargetValue >= row.targetValue)) continue;
    // A follow-up quest waits until the reward of the one before it has been collected; reaching
    // that target is not enough.
    if (row.prevQuestID != 0 && ServerMessage::AchivementQuestInfoMap(row.prevQuestID).IsReward == 0) continue;
    CheckAchievement(row, info);
  }
}

void CheckDayQuests() {
  for (const QuestAttribute& row : GlobalData::instance->dayQuestAttributes) {
    const QuestInfo info = ServerMessage::DayQuestInfoMap(row.id);
    // The free stamina checks stand before the test for finished quests. Behind it, a record that
    // has reached its target would be skipped and never set back to 0 outside its hours.
    if (row.actionType == QuestActionType::FreeStamina) CheckDayQUestFreeStamina(row);
    if (row.actionType == QuestActionType::FreeStamina2) CheckDayQUestFreeStamina2(row);
    if (row.actionType == QuestActionType::FreeStamina3) CheckDayQUestFreeStamina3(row);
    // Uses the record as read at the top of the loop, so the changes made by the checks above are
    // not seen here.
    if (info.IsReward == 1 || info.TargetValue >= row.targetValue) continue;
    if (row.actionType == QuestActionType::RaidCard) CheckDayQuestRaidCard(row);
    if (row.actionType == QuestActionType::SeasonCard) CheckDayQuestSeasonCard(row);
  }
}

// The starting hours are on the clock of ServerMessage::Now, not the device's. An empty result
// also tells callers that the quest is no free stamina quest.
std::optional<FreeStaminaHours> FreeStaminaHours::Of(QuestActionType actionType) {
  switch (actionType) {
    case QuestActionType::FreeStamina: return FreeStaminaHours{18};
    case QuestActionType::FreeStamina2: return FreeStaminaHours{2};
    case QuestActionType::FreeStamina3: return FreeStaminaHours{10};
    default: return std::nullopt;
  }
}

bool FreeStaminaHours::IsOpen() const {
  const int hour = ServerMessage::Now().Hour();
  // The starting hour is included and the closing hour is not: with a start of 10, 10:00 is open
  // and 9:59 is closed. The comparison does not wrap, so hours past midnight would not count.
  return hour >= first && hour < first + length;
}

// Counted from the stored last reset, not from the present, so the result can lie in the past
// until that time is updated.
DateTime NextDayQuestReset() {
  const auto& lastReset = ServerMessage::instance->clientInfo.lastDayQuestResetTime;
  return GlobalMethod::GetDayLastTime(GlobalMethod::SystemTimeToDateTime(lastReset));
}
