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
using MsgStruct::QuestInfo;

namespace {

void CompleteServiceAchievement(const std::string& setting) {
  GameService& service = GameService::Current();
  if (service.IsAuthenticated()) service.ReportProgress(Settings::Get(setting), 100);
}

int BestHeroLevel() {
  int best = 0;
  for (const auto& [uid, hero] : ServerMessage::instance->heroInfoMap) best = std::max<int>(best, hero.lv);
  return best;
}

// What the quest's record lacks of the player's state; 0 or less when nothing.
int MissingProgress(const QuestAttribute& row, int progress) {
  const auto& player = *ServerMessage::instance;
  switch (row.actionType) {
    case QuestActionType::GetHero: return GlobalMethod::IsOwnHero(row.targetKey1);
    case QuestActionType::HeroLevelUp: return BestHeroLevel() - progress;
    case QuestActionType::AccountLevelUp: return player.clientInfo.accountLevel - progress;
    case QuestActionType::AchiveHeroCount: return CountOf(player.heroInfoMap) - progress;
    case QuestActionType::ArenaGradeUp: return player.arenaInfo.Grade >= row.targetKey1;
    case QuestActionType::EliteArenaGradeUp: return player.eliteArenaInfo.Grade >= row.targetKey1;
    case QuestActionType::Tutorial: return player.clientInfo.tutorialStep > 0;
    default: return 0;
  }
}

void TellGameService(QuestActionType reported) {
  constexpr int grownLevel = 20, collectorCount = 10;
  const auto& player = *ServerMessage::instance;
  if (reported == QuestActionType::AccountLevelUp && player.clientInfo.accountLevel >= grownLevel) {
    CompleteServiceAchievement("ACHIVEMENT_GROWTH");
  }
  if (reported == QuestActionType::AchiveHeroCount && CountOf(player.heroInfoMap) >= collectorCount) {
    CompleteServiceAchievement("ACHIVEMENT_HERO_COLLECTOR");
  }
}

void ReportDay(const QuestAttribute& row) { ServerMessage::RequestQuestUpdate(QuestType::Day, row.id, 1); }

void CheckDayQUestFreeStamina(const QuestAttribute& row, FreeStaminaHours hours) {
  if (ServerMessage::instance->clientInfo.accountLevel < row.limitAccountLevel) return;
  if (hours.IsOpen()) return ReportDay(row);
  ServerMessage::instance->dayQuestMap[row.id].TargetValue = 0;
}

void CheckDayQuestSeasonCard(const QuestAttribute& row) {
  for (const auto& [id, card] : ServerMessage::instance->seasonCardInfoMap) {
    if (card.questID == row.id && GlobalMethod::SystemTimeToDateTime(card.lastReceivedDate) < ServerMessage::Now())
      ReportDay(row);
  }
}

}  // namespace

void CheckAchievements() {
  for (const QuestAttribute& row : GlobalData::instance->achievementsAttributes) {
    const QuestInfo info = ServerMessage::AchivementQuestInfoMap(row.id);
    if (info.IsReward == 1 || (info.QuestID != 0 && info.TargetValue >= row.targetValue)) continue;
    if (row.prevQuestID != 0 && ServerMessage::AchivementQuestInfoMap(row.prevQuestID).IsReward == 0) continue;

    const int missing = MissingProgress(row, info.TargetValue);
    if (missing < 1) continue;
    ServerMessage::RequestQuestUpdate(QuestType::Achievement, row.id, missing);
    TellGameService(row.actionType);
  }
}

void CheckDayQuests() {
  for (const QuestAttribute& row : GlobalData::instance->dayQuestAttributes) {
    const QuestInfo info = ServerMessage::DayQuestInfoMap(row.id);
    if (const auto hours = FreeStaminaHours::Of(row.actionType)) CheckDayQUestFreeStamina(row, *hours);
    if (info.IsReward == 1 || info.TargetValue >= row.targetValue) continue;
    if (row.actionType == QuestActionType::RaidCard && ServerMessage::instance->vipInfo.lv > 0) ReportDay(row);
    if (row.actionType == QuestActionType::SeasonCard) CheckDayQuestSeasonCard(row);
  }
}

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
  return hour >= first && hour < first + length;
}

DateTime NextDayQuestReset() {
  const auto& lastReset = ServerMessage::instance->clientInfo.lastDayQuestResetTime;
  return GlobalMethod::GetDayLastTime(GlobalMethod::SystemTimeToDateTime(lastReset));
}
