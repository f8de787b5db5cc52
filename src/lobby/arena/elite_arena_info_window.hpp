// The elite arena's window, where the server picks the opponent.
#pragma once

#include "lobby/arena/ladder_window.hpp"
#include "wire/records/arena.hpp"

namespace MsgStruct {
struct RESULT_ELITE_ARENA_INFO;
}

class EliteArenaInfoWindow : public LadderWindow {
 public:
  VYR_COMPONENT(EliteArenaInfoWindow, LadderWindow, MessageStart);
  static inline Ref<EliteArenaInfoWindow> instance;

  EliteArenaInfoWindow();

  void ResultEliteArenaInfo(const MsgStruct::RESULT_ELITE_ARENA_INFO& answer);
  void ShowOpponentList() override;
  void MessageStart();

  MsgStruct::EliteArenaUserInfo eliteArenaUserInfo;  // the opponent of the last entry

 private:
  void OnAttach() override;
  WireList<int64_t>& DefenceDeck() const override;
  void WithholdFights() override;

  Child<> btnStart{this, "ArenaInfoUI/BtnStart"};
};
