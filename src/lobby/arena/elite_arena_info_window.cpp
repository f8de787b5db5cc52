/*
 * Runs the elite arena's window on top of LadderWindow, which gets this ladder's modes and
 * requests through the constructor. An info answer goes into the player state first and is then
 * drawn from there. Pressing start sends the entry request, and the answer opens FindBattleUser.
 */
#include "lobby/arena/elite_arena_info_window.hpp"

#include "lobby/arena/find_battle_user.hpp"
#include "net/pushes.hpp"
#include "net/requests/arena.hpp"
#include "net/server_message.hpp"
#include "ui/player/quests.hpp"
#include "ui/widgets/looks.hpp"

using namespace Definition;

EliteArenaInfoWindow::EliteArenaInfoWindow()
    : LadderWindow({.mode = Mode::EliteArena,
                    .defenceDeckMode = Mode::EliteArenaDefenceDeck,
                    .maxPlays = MAX_ELITE_ARENA_STAMINA,
                    .requestInfo = ServerMessage::RequestEliteArenaInfo,
                    .requestLog = ServerMessage::ResquestEliteArenaBattleLog,
                    .requestRanks = ServerMessage::RequestEliteArenaRankList,
                    .requestRewards = ServerMessage::RequestEliteArenaRewardList}) {}

void EliteArenaInfoWindow::OnAttach() {
  instance = this;
  Listen(GlobalMethod::eliteArenaWindowWanted, &EliteArenaInfoWindow::Init);
  Listen(ServerMessage::eliteArenaDeckChanged, &EliteArenaInfoWindow::Init);
  Listen(ServerMessage::eliteArenaInfoReceived, &EliteArenaInfoWindow::ResultEliteArenaInfo);
  FollowSignIn();
  // Unless the pause between fights holds the button back.
  ServerMessage::GiveBackUnanswered(*this, {Definition::Protocol::RESULT_ENTER_ELITE_ARENA}, [this] {
    // While the countdown is shown the button stays off, and ShowOpponentList turns it on when the
    // pause ends.
    if (!nextBattleGo->IsSelfShown()) GlobalMethod::EnableButton(*btnStart, true, true);
  });
  // FindBattleUser::TakeOpponent reads this copy, so it has to be stored before the entry answer
  // is handled.
  Listen(ServerMessage::eliteOpponentPicked, [this](const auto& opponent) { eliteArenaUserInfo = opponent; });
  Listen(ServerMessage::eliteArenaEntered,
         [](const auto& answer) { FindBattleUser::instance()->ResultEliteArenaBattleStart(answer); });
}

// This is the list in the player state itself, not a copy, because ShowDefenceDeck writes the
// chosen deck back through it.
WireList<int64_t>& EliteArenaInfoWindow::DefenceDeck() const {
  return ServerMessage::instance->eliteArenaInfo.UidDeployHeros;
}

void EliteArenaInfoWindow::ResultEliteArenaInfo(const MsgStruct::RESULT_ELITE_ARENA_INFO& answer) {
  // The order matters: SetArenaInfo draws the standing from the player state, and the rank and end
  // time from what SetSeason stored.
  ServerMessage::instance->eliteArenaInfo = answer.eliteArenaInfo;
  SetSeason(answer.myRank, answer.endTime);
  SetArenaInfo();
}

void EliteArenaInfoWindow::WithholdFights() { GlobalMethod::EnableButton(*btnStart, false, true); }

void EliteArenaInfoWindow::ShowOpponentList() {
  nextBattleGo->Hide();
  GlobalMethod::EnableButton(*btnStart, true, true);
}

void EliteArenaInfoWindow::MessageStart() {
  ServerMessage::RequestEnterEliteArena();
  // The button goes off so that a second press can't send another entry while the first waits for
  // its answer.
  WithholdFights();
}
