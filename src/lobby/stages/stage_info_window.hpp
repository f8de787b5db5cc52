// The entry window of a story stage or a day-of-week dungeon, with its stars, its sweep and its daily plays.
#pragma once

#include "lobby/stages/stage_base_info_window.hpp"
#include "wire/records/stages.hpp"

struct StageAttribute;

class StageInfoWindow : public StageBaseInfoWindow {
 public:
  VYR_COMPONENT(StageInfoWindow, StageBaseInfoWindow, MessageRaidOne, MessageRaidMax, MessageBuyPlayCount);
  static inline Ref<StageInfoWindow> instance;

  StageInfoWindow();

  // Through the base, only stores the id and shows the window.
  using StageBaseInfoWindow::Init;
  void Init(int stageId, bool enableScaleAni);
  void EnableRaidButton(bool enable);
  void SetQuestInfo(const StageAttribute& row);
  void SetPlayCount(const StageAttribute& row);
  void SetRaidGroup();

  void MessageNext() override;
  void MessageRaidOne() { Sweep(1); }
  void MessageRaidMax() { Sweep(needRaidTicket); }
  void MessageBuyPlayCount();
  void BuyPlayCountCB(QueryType answer);
  void ResultResetStage();

  const StageAttribute* stageAttribute = nullptr;
  MsgStruct::StageInfo stageInfo;  // as it stood when more plays were asked for
  int needRaidTicket = 0;          // what the larger sweep spends
  int raidTicketCount = 0;

 private:
  void OnAttach() override;

  void SetTexts(const StageAttribute& row);
  void Sweep(int tickets);

  Child<> stageQuestGo{this, "RightUI/StageQuest"};
  Child<> raidGroupGo{this, "RaidGroup"};
  Child<> btnRaidOne{this, "RaidGroup/BtnRaidOne"};
  Child<> btnRaidMax{this, "RaidGroup/BtnRaidMax"};
  Child<> btnBuyPlayCount{this, "BtnBuyPlayCount"};
  Child<Label> myRaidTicketCount;
  Child<Label> maxRaidCostText;
};
