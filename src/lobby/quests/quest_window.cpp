#include "lobby/quests/quest_window.hpp"

#include "content/tables/global_data.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "lobby/quests/quest_sweep.hpp"
#include "lobby/scene/main_scene.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/quests.hpp"
#include "net/server_message.hpp"
#include "ui/player/game_day.hpp"
#include "ui/player/quests.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/looks.hpp"
#include "ui/windows/lobby_menus.hpp"

using Definition::QuestType;

namespace {

bool IsUnlocked(const QuestAttribute& row) {
  return ServerMessage::instance->clientInfo.accountLevel >= row.limitAccountLevel;
}

// Every season card's quest follows the monthly card's record.
bool IsEnableMonthlyCard(const QuestAttribute& row) {
  using Definition::MONTHLY_CARD_QUEST_ID;
  const auto& records = ServerMessage::instance->dayQuestMap;
  return records.contains(MONTHLY_CARD_QUEST_ID) &&
         (records.at(MONTHLY_CARD_QUEST_ID).TargetValue == 1 || IsUnlocked(row));
}

// The quest's state under the player's and the quest's own ids, also before the server has a record of it.
MsgStruct::QuestInfo RecordOf(const MsgStruct::QuestInfo& state, const QuestAttribute& row) {
  return {.uidOwner = ServerMessage::instance->clientInfo.uID,
          .QuestID = row.id,
          .TargetValue = state.TargetValue,
          .IsReward = state.IsReward};
}

bool IsRewarded(int achievementID) { return ServerMessage::AchivementQuestInfoMap(achievementID).IsReward != 0; }

// A chain shows the link that is due, or its last link once all are done.
bool IsCurrentLink(const QuestAttribute& row) {
  const auto& all = GlobalData::instance->achievementsAttributes;
  const bool hasSuccessor = std::ranges::find(all, row.id, &QuestAttribute::prevQuestID) != all.end();
  return !(hasSuccessor && IsRewarded(row.id)) && (row.prevQuestID == 0 || IsRewarded(row.prevQuestID));
}

}  // namespace

void QuestWindow::OnAttach() {
  SetInstance();
  Listen(Lobby::Opened(LobbyMenu::Quest), [this](int) { ShowUI(TapType::None); });
  Listen(ServerMessage::questsUpdated, [this] {
    if (IsActive()) ShowUI(TapType::None);
  });
  Listen(GlobalMethod::dayTurned, [this] {
    if (IsActive()) TurnDay();
  });
  Listen(ServerMessage::questRewardTaken, [this](QuestType type) {
    if (IsActive()) ShowUI(type == QuestType::Day ? TapType::Day : TapType::Achievements);
  });
  // The row of a refused claim was shown as done ahead of the answer; a sign-in after a lost one brings the server's.
  Listen(ServerMessage::answerRefused, [this](Definition::Protocol answer) {
    if (answer == Definition::Protocol::RESULT_QUEST_GET_REWARD && IsActive()) RebuildShownTab();
  });
  Listen(ServerMessage::signedIn, [this] {
    if (IsActive()) RebuildShownTab();
  });
}

void QuestWindow::OnHide() {
  LobbyWindow::OnHide();
  if (!MainSceneUI::instance || node().IsDoomed()) return;
  MainSceneUI::instance->RefreshNewIcon();
  MainSceneUI::instance->RefreshTodoIcon();
}

void QuestWindow::ShowUI(TapType tab) {
  // The sweep's reports are answered by refreshes of their own, which would sweep again; their rows are still drawn.
  constexpr float shortestSweepInterval = 1;
  const bool isSweepDue = lastOpenTime == 0 || Time::Now() - lastOpenTime >= shortestSweepInterval;

  if (tab == TapType::None) tab = previousTapType;
  if (tab == TapType::None) tab = MainSceneUI::IsNewAchiveQuest() ? TapType::Achievements : TapType::Day;
  node().Show();
  if (isSweepDue) {
    lastOpenTime = Time::Now();
    MainScene::instance->CheckQuest();
  }
  Restart(RefreshDayQuestResetCo_, RefreshDayQuestReset());
  Restart(FollowHoursCo_, FollowHours());
  if (tab == TapType::Achievements) {
    MessageAchievements();
  } else {
    MessageDayTap();
  }
  previousTapType = tab;
}

void QuestWindow::MessageDayTap() {
  GlobalMethod::TabChange(*tabDay, true);
  GlobalMethod::TabChange(*tabAchievements, false);
  shownTab = TapType::Day;
  CreateDayQuestBox();
}

void QuestWindow::MessageAchievements() {
  GlobalMethod::TabChange(*tabDay, false);
  GlobalMethod::TabChange(*tabAchievements, true);
  shownTab = TapType::Achievements;
  CreateAchievementsBox();
}

void QuestWindow::RebuildShownTab() {
  if (shownTab == TapType::Achievements) return CreateAchievementsBox();
  CreateDayQuestBox();
}

void QuestWindow::MessageClose() {
  RefreshDayQuestResetCo_.Stop();
  FollowHoursCo_.Stop();
  DestoryItemBox();
  previousTapType = TapType::None;
  LobbyWindow::MessageClose();
}

void QuestWindow::CreateDayQuestBox() {
  DestoryItemBox();
  for (const QuestAttribute& row : GlobalData::instance->dayQuestAttributes) {
    const bool isListed =
        row.actionType == Definition::QuestActionType::SeasonCard ? IsEnableMonthlyCard(row) : IsUnlocked(row);
    if (isListed) ItemBoxList.Add().Init(RecordOf(ServerMessage::DayQuestInfoMap(row.id), row), row, QuestType::Day);
  }
}

void QuestWindow::CreateAchievementsBox() {
  DestoryItemBox();
  for (const QuestAttribute& row : GlobalData::instance->achievementsAttributes) {
    if (!IsUnlocked(row) || !IsCurrentLink(row)) continue;
    ItemBoxList.Add().Init(RecordOf(ServerMessage::AchivementQuestInfoMap(row.id), row), row, QuestType::Achievement);
  }
}

// Yesterday's rows would offer rewards that the server has taken back.
void QuestWindow::TurnDay() {
  Restart(RefreshDayQuestResetCo_, RefreshDayQuestReset());
  if (shownTab == TapType::Day) CreateDayQuestBox();
}

Routine QuestWindow::RefreshDayQuestReset() {
  for (;; co_await Seconds(60)) {
    GlobalMethod::InitDayQuest();
    const TimeSpan left = NextDayQuestReset() - GlobalMethod::GetNowTime();
    LeftTimeDayQuest->SetText(Localization("Code/Quest_DailyQuestRemainTime", left.Hours(), left.Minutes()));
  }
}

// Free stamina is offered only in its hours, which can begin or end while the window is open: the sweep counts the
// hour that has begun, and the rows show what it allows.
Routine QuestWindow::FollowHours() {
  for (;;) {
    const int hour = ServerMessage::Now().Hour();
    co_await Until([hour] { return ServerMessage::Now().Hour() != hour; });
    MainScene::instance->CheckQuest();
    RebuildShownTab();
  }
}
