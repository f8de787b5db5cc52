// The day quests and the achievements, with their progress, their rewards and a shortcut to where each is played.
#pragma once

#include "engine/ui/label.hpp"
#include "heroes/window_parts.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/definition/quests.hpp"
#include "wire/definition/shops.hpp"
#include "wire/records/quests.hpp"

struct QuestAttribute;

class QuestItemBox : public LazyRow {
 public:
  VYR_COMPONENT(QuestItemBox, Component, MessagePress);

  void Init(const MsgStruct::QuestInfo& questInfo, const QuestAttribute& questAttribute, Definition::QuestType type);
  void MessagePress();
  void OnMessageGetReward();
  void OnMessageShortcuts();

 private:
  void ShowContent(bool show) override { ui->SetShown(show); }
  // False when the quest is not worth listing.
  bool ShowState(int progress, bool isRewarded);
  void ShowCompleted();
  void ShowRewards();
  void SetRewardIcon(Node& box, Definition::RewardType rewardType, int rewardID, int rewardCount);

  Child<> ui{this, "UI"};
  Child<Label> Title{this, "UI/Contents/Title"};
  Child<Label> Contents{this, "UI/Contents/Contents"};
  Child<Label> Count{this, "UI/Contents/Count"};
  Child<> rewardIconBox{this, "UI/Rewards/RewardIcon1"};
  Child<> QuestButton{this, "UI/BtnComplet"};
  Child<Label> QuestButtonText{this, "UI/BtnComplet/Text"};
  Child<> TextHold{this, "UI/TextHold"};

  Definition::QuestType questType{};
  MsgStruct::QuestInfo questInfo;
  const QuestAttribute* quest = nullptr;
  void (QuestItemBox::*onPress)() = nullptr;
};

class QuestWindow : public LobbyWindow {
 public:
  VYR_COMPONENT(QuestWindow, LobbyWindow, MessageDayTap, MessageAchievements);

  enum class TapType { None, Day, Achievements };

  static inline Ref<QuestWindow> instance;

  void SetInstance() { instance = this; }
  // `None` keeps the tab of the last call or, at first, picks the one with something to claim.
  void ShowUI(TapType tab);
  void MessageDayTap();
  void MessageAchievements();
  void MessageClose() override;

 private:
  void OnAttach() override;
  void OnHide() override;
  void CreateDayQuestBox();
  void CreateAchievementsBox();
  void DestoryItemBox() { ItemBoxList.Clear(); }
  void RebuildShownTab();
  Routine RefreshDayQuestReset();
  void TurnDay();
  Routine FollowHours();

  Child<> tabDay{this, "Taps/Day"};
  Child<> tabAchievements{this, "Taps/Achievements"};
  Child<Label> LeftTimeDayQuest{this, "LeftTimeDayQuest"};
  RowList<QuestItemBox> ItemBoxList{this, "ItemList/ItemListView/ItemListTr/QuestBox"};
  RoutineHandle RefreshDayQuestResetCo_;
  RoutineHandle FollowHoursCo_;
  TapType previousTapType = TapType::None;
  TapType shownTab = TapType::None;  // the tab drawn last, also when chosen by hand
  float lastOpenTime = 0;
};
