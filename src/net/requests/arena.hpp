// The arena and the elite arena. A signal that serves both names the mode.
#pragma once

#include "base/signal.hpp"
#include "wire/definition/modes.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/elite_arena.hpp"

namespace ServerMessage {

void RequestArenaInfo();
void RequestEliteArenaInfo();
// The windows copy the player's record into the player state. The arena's ignores the answer while it is hidden.
inline Signal<const MsgStruct::RESULT_ARENA_INFO&> arenaInfoReceived;
inline Signal<const MsgStruct::RESULT_ELITE_ARENA_INFO&> eliteArenaInfoReceived;

void RequestChargeArenaStamina();
// The price of the next charge, for the arena window to keep before it redraws the player's record.
inline Signal<int32_t> arenaStaminaCharged;

// A short deck is filled up with empty slots.
void RequestChangeArenaDeck(const std::vector<int64_t>& arenaDefenceDeck);
void RequestChangeEliteArenaDeck(const std::vector<int64_t>& arenaDefenceDeck);
// The new defence deck is stored, and its window opens afresh.
inline Signal<> arenaDeckChanged;
inline Signal<> eliteArenaDeckChanged;

// Each of these three signals opens its list window.
void RequestArenaRankList();
void RequestEliteArenaRankList();
inline Signal<Definition::Mode, const std::vector<DataStruct::ArenaRankInfo>&> arenaRankListReceived;

void RequestArenaBattleLog();
void ResquestEliteArenaBattleLog();
inline Signal<Definition::Mode, const std::vector<MsgStruct::VsUserInfo>&> arenaBattleLogReceived;

void RequestArenaRewardList(int32_t myRank);
void RequestEliteArenaRewardList(int32_t myRank);
// The table, and the player's rank.
inline Signal<const std::vector<MsgStruct::ArenaRewardInfo>&, int32_t> arenaRewardListReceived;

// Each entry spends a play, so one is asked at a time.
void RequestEnterArena(const MsgStruct::ArenaUserInfo& opponent);
void RequestEnterEliteArena();
// The opponent that the server picked, for the elite arena window to keep. `eliteArenaEntered` follows.
inline Signal<const MsgStruct::EliteArenaUserInfo&> eliteOpponentPicked;
// The matchmaking screen presents the opponent and loads the battle, or says why not.
inline Signal<const MsgStruct::RESULT_ENTER_ARENA&> arenaEntered;
inline Signal<const MsgStruct::RESULT_ENTER_ELITE_ARENA&> eliteArenaEntered;

// The opponent is the one in the player state.
void EndArenaGame(bool isWin);
void EndEliteArenaGame(bool isWin);
// One of these two is about to be sent, so the battle sets `isSendEndBattle`.
inline Signal<> arenaEndReported;

struct ArenaOutcome {
  Definition::Mode mode;
  bool isWin;
  int32_t getScore;
  int32_t rewardItemID;
  int32_t rewardItemCount;
};
// The arena's result window plays it; the player state has it already.
inline Signal<const ArenaOutcome&> arenaEnded;

}  // namespace ServerMessage
