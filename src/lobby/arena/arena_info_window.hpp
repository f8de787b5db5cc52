// The arena's window, in which the player picks an opponent and can buy more plays.
#pragma once

#include "lobby/arena/ladder_window.hpp"
#include "ui/windows/row_list.hpp"
#include "wire/records/arena.hpp"

namespace MsgStruct {
// Declared only, as this header just passes it by reference.
struct RESULT_ARENA_INFO;
}

// One row of the opponent list. It keeps a copy of its opponent, so a tap does not depend on the
// window's list still being filled.
class ArenaOpponentBox : public Component {
 public:
  VYR_COMPONENT(ArenaOpponentBox, Component, MessageFight);

  void OnAttach() override;
  void Init(Definition::Mode ladderMode, const MsgStruct::ArenaUserInfo& opponent);
  // For the elite ladder; the record is converted to an ArenaUserInfo first.
  void Init(const MsgStruct::EliteArenaUserInfo& eliteArenaUserInfo);
  void MessageFight();
  void DestoryBox() { node().Destroy(); }

  MsgStruct::ArenaUserInfo arenaUserInfo;
  Definition::Mode mode = Definition::Mode::Arena;

 private:
  Child<Image> profileIcon{this, "ProfileIcon"};
  Child<Label> nameText{this, "NameText"};
  Child<Label> pointText{this, "PointText"};
  Child<> btnStart{this, "Button"};
};

// Adds opponents, the search and the sale of plays to what LadderWindow does for a ladder. The
// rows reach it through instance, which is set on attach.
class ArenaInfoWindow : public LadderWindow {
 public:
  VYR_COMPONENT(ArenaInfoWindow, LadderWindow, MessageChargeStamina, MessageShowChargeInfo);
  static inline Ref<ArenaInfoWindow> instance;

  ArenaInfoWindow();

  void ResultArenaInfo(const MsgStruct::RESULT_ARENA_INFO& answer);
  void SetArenaInfo() override;
  void ShowOpponentList() override;
  void DestoryArenaOpponentBoxList() { arenaOpponentBoxList.Clear(); }

  void MessageChargeStamina();
  // Takes the answer to the question asked by MessageChargeStamina, and does nothing unless it is
  // Yes.
  void ChargeStaminaCB(QueryType queryType);
  // A toggle: opens the countdown to the next play, or closes it.
  void MessageShowChargeInfo();

  // Filled by the server's answer, shown once the search ends, and emptied as soon as a fight is
  // asked for.
  std::vector<MsgStruct::ArenaUserInfo> arenaUserList;
  MsgStruct::ArenaUserInfo arenaUserInfo;  // the opponent of the last fight that was asked for
  int arenaSumChargePrice = 0;             // what all players spent on plays, which the best ten share

 private:
  void OnAttach() override;
  WireList<int64_t>& DefenceDeck() const override;
  void WithholdFights() override;

  static void SetStaminaRefreshTime(int32_t minutes);
  // Also notifies the player when it returns true.
  static bool HasAllPlays();
  Routine FindUserCo();
  Routine ChargeInfoCo();
  Routine NotEnoughCrystalPopup();

  RowList<ArenaOpponentBox> arenaOpponentBoxList{this, "ArenaInfoUI/OpponentList/ItemListView/ItemListTr/OpponentBox"};
  Child<> opponentListGo{this, "ArenaInfoUI/OpponentList"};
  Child<> refreshGo{this, "ArenaInfoUI/Refresh"};
  Child<Image> refreshImage{this, "ArenaInfoUI/Refresh/RefreshImage"};
  Child<Label> chargeInfoText{this, "ArenaInfoUI/PlayCountGroup/StaminaChargeInfo/InfoText"};
  // Kept so that a running search or countdown can be stopped or restarted from outside the
  // routine.
  RoutineHandle FindUserCo_;
  RoutineHandle ChargeInfoCo_;
};
