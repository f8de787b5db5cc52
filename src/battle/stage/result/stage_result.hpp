// The result window: it reports the end of a run, and shows and stores what the server grants for it.
#pragma once

#include <functional>

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "ui/player/run_rewards.hpp"
#include "ui/windows/window_stack.hpp"
#include "wire/definition/modes.hpp"
#include "wire/records/stages.hpp"

class Label;
struct StageAttribute;

class StageResult : public Component {
 public:
  VYR_COMPONENT(StageResult, Component, starOn, starOff, SetInstance, MessageReplay, MessageNextStage, MessageWorldMap,
                MessageHelp, MessageHome);
  static inline Ref<StageResult> instance;

  // stage_result.cpp: ending the run.
  void SetInstance();
  void SetReasonFail(const std::string& reason);
  // Sends the mode's end request. The caller sees to it that this happens once.
  void Init(bool isWon);
  // The battle has ended so; `ReportDecidedEnd` then sends it, after the slow motion or on the way home, once.
  void DecideEnd(bool isWon) { decidedOutcome = isWon; }
  void ReportDecidedEnd();
  // The battle's end is decided, and the server has not answered it: what it earned is not yet sure.
  bool IsEndUnconfirmed() const;
  // Closing the game now could lose that, which the player hears before it quits.
  void AskBeforeQuitting(GlobalMethod::Staying staying = {});
  std::vector<bool> CalculateStageQuest() const;

  // result_answers.cpp: each mode's answer.
  void OpenStageResult(const MsgStruct::RESULT_STAGE_RESULT& answer);
  void OpenRaidResult(const MsgStruct::RESULT_END_RAID_GAME& answer);
  void OpenDefendingChampionResult(const MsgStruct::RESULT_END_DEFENDING_CHAMPION& answer);
  void OpenDefenderResult(const MsgStruct::RESULT_END_DEFENDER& answer);
  void OpenSurvivalResult(const MsgStruct::RESULT_END_SURVIVAL& answer);
  void OpenMineResult(const MsgStruct::RESULT_MINE_END& answer);
  static int SurvivalRankReward(int rank, int allRewardGold);

  // result_rewards.cpp: shows `rewards`, and writes them into the player state.
  void OpenWindow();

  // result_stars.cpp
  void StageQuestAnimation(const MsgStruct::StageInfo& record, bool isGetStageQuestReward);
  void SaveStageInfo(const MsgStruct::StageInfo& record);

  // result_buttons.cpp
  void MessageReplay();
  void MessageNextStage();
  void MessageWorldMap();
  void MessageHelp();
  void MessageHome();

  Child<Label> reasonFail{this, "FailedWindow/ReasonFail"};
  bool isSuccess = true;
  float playTime = 0;
  RunRewards rewards;

 private:
  static constexpr int allTips = 6;

  void OnAttach() override;
  void OnHide() override { DestroyItemList(); }
  void ShowWaitingForm();
  void ReportEnd();
  void ReportStageEnd();
  void ReportMineEnd();
  void ReportGuildWarEnd();
  static void CountKillsForQuests();
  void AwaitAnswer();
  void StopAwaitingAnswer();
  static Routine OfferWayHomeCo(Ref<StageResult> result, int end);
  static void OfferWayHome(Ref<StageResult> result, int end);
  bool IsAskingToQuit() const;
  void LeaveIfAnswerIsLost();
  void LeaveForHome();

  void ShowDefeat(int tipCount);
  static std::string RandomTip(int tipCount);
  void OfferBossRaid(int openRaidID);

  void ArrangeWindow();
  void ShowPlayTime();
  void ShowGains();
  void StoreRewards() const;
  void SetHeroIcon(const std::vector<int64_t>& heroUIDs, int heroGetExp);
  void SetRewardItem(const MsgStruct::ItemInfo& itemInfo, bool isFirstClearReward);
  void SetRewardRune(const MsgStruct::RuneInfo& runeInfo);
  Node& AddEntry(const Node& pattern);
  void ChatToGetItems() const;
  Routine AnimIntCo(Ref<Label> target, int targetInt);
  void DestroyItemList();

  Ref<Node> Star(int index) const;
  Routine QuestAnimationCo(std::vector<int> isCompleteQuests, int stageQuestRewardCrystal);
  void SlideInQuestLine(int index, bool isMet);

  Routine HomeCo();

  Child<> successWindow{this, "SuccessWindow"};
  Child<> victoryImage{this, "SuccessWindow/BackGround/VictoryImage"};
  Child<> defeatGroup{this, "SuccessWindow/BackGround/DefeatGroup"};
  Child<Label> defeatReason{this, "SuccessWindow/BackGround/DefeatGroup/Reason"};
  Child<> stageQuestGroup{this, "SuccessWindow/StageQuest"};
  Child<> achieveQuestBox{this, "SuccessWindow/StageQuest/AchieveQuest"};
  Child<> heroIcon{this, "SuccessWindow/HeroGroupTr/HeroIcon"};
  Child<> getItem{this, "SuccessWindow/ItemGroupTr/GetItem"};
  Child<> noReward{this, "SuccessWindow/ItemGroupTr/NoReward"};
  Child<> goldGroup{this, "SuccessWindow/ItemGroupTr/Gold"};
  Child<Label> getGoldText{this, "SuccessWindow/ItemGroupTr/Gold/GoldCount"};
  Child<> crystalGroup{this, "SuccessWindow/ItemGroupTr/CrystalGroup"};
  Child<Label> crystalCount{this, "SuccessWindow/ItemGroupTr/CrystalGroup/CrystalCount"};
  Child<Label> getExpText{this, "SuccessWindow/GetExpText"};
  Child<Label> playTimeText{this, "SuccessWindow/PlayTimeText"};
  Child<Label> addInfoText{this, "SuccessWindow/AddInfoText"};
  Child<> btnRePlay{this, "SuccessWindow/BtnGroup/BtnRePlay"};
  Child<> btnNextStage{this, "SuccessWindow/BtnGroup/BtnNextStage"};
  Child<> btnHelp{this, "SuccessWindow/BtnGroup/BtnHelp"};
  Child<> btnWorldMap{this, "SuccessWindow/BtnGroup/BtnWorldMap"};
  Child<> failedWindow{this, "FailedWindow"};
  Child<Label> reinforceTip{this, "FailedWindow/ReinforceTip"};
  Child<> btnFailedConfirm{this, "FailedWindow/BtnFailedConfirm"};
  Child<> stageBtnGroup{this, "FailedWindow/StageBtnGroup"};
  Sprite starOn;
  Sprite starOff;

  const StageAttribute* stageAttribute = nullptr;
  MsgStruct::MineInfo mineInfo;
  std::vector<Ref<Node>> itemList;     // the hero icons and reward entries
  std::optional<bool> decidedOutcome;  // and not yet reported
  bool isLeaving = false;              // the scene is on its way out: an answer now is only stored
  bool isAwaitingAnswer = false;
  int awaitedEnd = 0;  // counts the ends, so that an offer made for one is dropped by the next
  bool isOfferingWayHome = false;
  bool isAskingToQuit = false;
  bool isWayHomeOwed = false;  // the question to quit took the box from the way home's offer
  bool isPressMessageHome = false;
  RoutineHandle questAnimation;
};
