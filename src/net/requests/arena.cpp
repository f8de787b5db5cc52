/*
 * Asks the server about the arena and the elite arena and turns its answers into player state and
 * signals. A handler whose answer changes the player state writes that change first and raises its
 * signal last, so that a listener which redraws finds the new state. The lists change no state and
 * go straight to their signals. Requests that spend something go through `AskOnce`, and the two
 * battle ends through `AskRunEnd`, after which the shared `EndBattle` reports the outcome.
 */
#include "net/requests/arena.hpp"

#include "net/request.hpp"
#include "net/requests/outcomes.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/global_method.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "wire/definition/heroes.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;
using Definition::Mode;

void ResultArenaInfo(const RESULT_ARENA_INFO& answer) { arenaInfoReceived.Raise(answer); }
void ResultEliteArenaInfo(const RESULT_ELITE_ARENA_INFO& answer) { eliteArenaInfoReceived.Raise(answer); }

// Crystals and record are set to the values in the answer, not worked out from the price, so
// nothing here depends on what the charge cost.
void ResultChargeArenaStamina(const RESULT_CHARGE_ARENA_STAMINA& answer) {
  GlobalMethod::SetCrystal(answer.remainCrystal);
  instance->arenaInfo = answer.arenaInfo;
  ConfirmBox::Notify(Localization("ConfirmBox/아레나도전기회를_초기화하였습니다"));
  arenaStaminaCharged.Raise(answer.arenaSumChargePrice);
}

// Works on its own copy, so the caller's deck keeps its length. `resize` appends zeros, the empty
// slots: with a limit of five, {7, 9} becomes {7, 9, 0, 0, 0}. A deck longer than the limit would
// lose its tail.
std::vector<int64_t> FullDeck(std::vector<int64_t> deck) {
  deck.resize(Definition::MAX_HERO_DEPLOY_COUNT);
  return deck;
}

// Stores the deck from the answer, not the one that was asked for, so the player state follows the
// server.
void ResultChangeArenaDeck(const RESULT_CHANGE_ARENA_DECK& answer) {
  instance->arenaInfo.UidDeployHeros = answer.arenaDeckUids;
  arenaDeckChanged.Raise();
}

void ResultChangeEliteArenaDeck(const RESULT_CHANGE_ELITE_ARENA_DECK& answer) {
  instance->eliteArenaInfo.UidDeployHeros = answer.arenaDeckUids;
  eliteArenaDeckChanged.Raise();
}

// The mode is a template argument because `Ask` takes a plain function pointer here, which can
// capture nothing. Naming both arguments at the request also gives the pointer one exact type,
// from which `Ask` deduces the answer.
template <Mode mode, class Answer>
void ResultArenaRankList(const Answer& answer) {
  arenaRankListReceived.Raise(mode, answer.rankUserList);
}

template <Mode mode, class Answer>
void ResultArenaBattleLog(const Answer& answer) {
  arenaBattleLogReceived.Raise(mode, answer.latestBattleInfoList);
}

// No mode goes out with this signal, so its listeners cannot tell from it which arena the table
// belongs to.
template <class Answer>
void ResultArenaRewardList(const Answer& answer) {
  arenaRewardListReceived.Raise(answer.arenaRewardInfoList, answer.myRank);
}

void ResultEnterArena(const RESULT_ENTER_ARENA& answer) {
  SetClock(GlobalMethod::instance->lastArenaStaminaChargeTime, answer.LastStaminaChargeTime);
  GlobalMethod::SetArenaStamina(answer.Stamina);
  arenaEntered.Raise(answer);
}

void ResultEnterEliteArena(const RESULT_ENTER_ELITE_ARENA& answer) {
  instance->eliteArenaInfo.Stamina = answer.Stamina;
  // Goes out before `eliteArenaEntered`, whose listeners may present the opponent at once.
  eliteOpponentPicked.Raise(answer.eliteArenaUserInfo);
  eliteArenaEntered.Raise(answer);
}

// Takes either end answer, as both have the fields used here. The caller must have stored its
// arena record already, since the signal ends the work. Only `finalRewardItemInfo` enters the
// player state; `thisTimeRewardItemInfo` is just reported, and storing it too would count the
// reward twice.
void EndBattle(Mode mode, const auto& answer) {
  StoreItem(answer.finalRewardItemInfo);
  const ItemInfo& reward = answer.thisTimeRewardItemInfo;
  arenaEnded.Raise({mode, answer.isWin, answer.getScore, reward.iD, reward.count});
}

void ResultEndArena(const RESULT_END_ARENA& answer) {
  instance->arenaInfo = answer.arenaInfo;
  EndBattle(Mode::Arena, answer);
}

void ResultEndEliteArena(const RESULT_END_ELITE_ARENA& answer) {
  instance->eliteArenaInfo = answer.arenaInfo;
  EndBattle(Mode::EliteArena, answer);
}

}  // namespace

void RequestArenaInfo() { Ask(REQUEST_ARENA_INFO{}, ResultArenaInfo); }
void RequestEliteArenaInfo() { Ask(REQUEST_ELITE_ARENA_INFO{}, ResultEliteArenaInfo); }

void RequestChargeArenaStamina() { AskOnce(REQUEST_CHARGE_ARENA_STAMINA{}, ResultChargeArenaStamina); }

void RequestChangeArenaDeck(const std::vector<int64_t>& arenaDefenceDeck) {
  Ask(REQUEST_CHANGE_ARENA_DECK{.arenaDeckUids = FullDeck(arenaDefenceDeck)}, ResultChangeArenaDeck);
}

void RequestChangeEliteArenaDeck(const std::vector<int64_t>& arenaDefenceDeck) {
  Ask(REQUEST_CHANGE_ELITE_ARENA_DECK{.arenaDeckUids = FullDeck(arenaDefenceDeck)}, ResultChangeEliteArenaDeck);
}

void RequestArenaRankList() {
  Ask(REQUEST_ARENA_RANK_LIST{}, ResultArenaRankList<Mode::Arena, RESULT_ARENA_RANK_LIST>);
}

void RequestEliteArenaRankList() {
  Ask(REQUEST_ELITE_ARENA_RANK_LIST{}, ResultArenaRankList<Mode::EliteArena, RESULT_ELITE_ARENA_RANK_LIST>);
}

void RequestArenaBattleLog() {
  Ask(REQUEST_ARENA_BATTLE_LOG{}, ResultArenaBattleLog<Mode::Arena, RESULT_ARENA_BATTLE_LOG>);
}

void ResquestEliteArenaBattleLog() {
  Ask(REQUEST_ELITE_ARENA_BATTLE_LOG{}, ResultArenaBattleLog<Mode::EliteArena, RESULT_ELITE_ARENA_BATTLE_LOG>);
}

void RequestArenaRewardList(int32_t myRank) {
  Ask(REQUEST_ARENA_REWARD_LIST{.myRank = myRank}, ResultArenaRewardList<RESULT_ARENA_REWARD_LIST>);
}

void RequestEliteArenaRewardList(int32_t myRank) {
  Ask(REQUEST_ELITE_ARENA_REWARD_LIST{.myRank = myRank}, ResultArenaRewardList<RESULT_ELITE_ARENA_REWARD_LIST>);
}

// A second tap is dropped without a word while the first is awaited. The check goes by the
// answer's protocol.
void RequestEnterArena(const ArenaUserInfo& opponent) {
  AskOnce(REQUEST_ENTER_ARENA{.arenaUserInfo = opponent}, ResultEnterArena);
}

void RequestEnterEliteArena() { AskOnce(REQUEST_ENTER_ELITE_ARENA{}, ResultEnterEliteArena); }

void EndArenaGame(bool isWin) {
  // Raised before the request is made, so the battle has marked itself as reported by the time
  // anything is sent.
  arenaEndReported.Raise();
  // The opponent's record must still be in the player state when the battle ends, since the
  // request tells the server from it who defended.
  const ArenaUserInfo& opponent = instance->arenaUserInfo;
  AskRunEnd(REQUEST_END_ARENA{.isWin = isWin, .defenderArenaInfo = opponent.arenaInfo, .defenderUid = opponent.userUID},
            ResultEndArena);
}

void EndEliteArenaGame(bool isWin) {
  arenaEndReported.Raise();
  const EliteArenaUserInfo& opponent = instance->eliteArenaUserInfo;
  AskRunEnd(
      REQUEST_END_ELITE_ARENA{
          .isWin = isWin, .defenderArenaInfo = opponent.eliteArenaInfo, .defenderUid = opponent.userUID},
      ResultEndEliteArena);
}

}  // namespace ServerMessage
