/*
 * Runs the arena window on top of LadderWindow: it takes in the server's answer, plays a short
 * search before listing the opponents, starts fights and sells plays. ResultArenaInfo stores the
 * answer first and then redraws through SetArenaInfo. ShowOpponentList starts the search routine,
 * which fills the rows from arenaUserList when its time is up. A tapped row records its opponent
 * on the window and sends the request. The count of plays lives in ServerMessage's arenaInfo,
 * which the fight, charge and countdown code all read.
 */
#include "lobby/arena/arena_info_window.hpp"

#include "base/log.hpp"

#include "lobby/arena/find_battle_user.hpp"
#include "lobby/arena/ladder.hpp"
#include "net/pushes.hpp"
#include "net/requests/arena.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/quests.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/looks.hpp"

using namespace Definition;

namespace {

constexpr float searchSeconds = 3;

// Up to 59 seconds only the seconds are named; from 60 on, minutes and seconds. So 59 gives 59
// seconds, and 75 gives 1 minute and 15 seconds.
std::string TimeLeftText(TimeSpan left) {
  constexpr int lastSecondOfMinute = 59;
  if (left.TotalSeconds() <= lastSecondOfMinute) return Localization("Code/MoneyAmount_Remain{0}S", left.Seconds());
  return Localization("Code/MoneyAmount_Remain{0}M{1}S", left.Minutes(), left.Seconds());
}

}  // namespace

void ArenaOpponentBox::OnAttach() {
  // Undoes the disabling in MessageFight when the entry goes unanswered, so that the row can be
  // tapped again.
  ServerMessage::GiveBackUnanswered(*this, {Protocol::RESULT_ENTER_ARENA},
                                    [this] { GlobalMethod::EnableButton(*btnStart, true, true); });
}

void ArenaOpponentBox::Init(Mode ladderMode, const MsgStruct::ArenaUserInfo& opponent) {
  mode = ladderMode;
  arenaUserInfo = opponent;
  node().Show();
  nameText->SetText(opponent.nickName);
  pointText->SetText(ToText(opponent.arenaInfo.SeasonScore));
  profileIcon->SetSprite(EmblemOr(opponent.emblem, "HeroIconLeon"));

  std::vector<MsgStruct::VsUserHeroInfo> deck;
  // The deck is rewritten as the record type that the battle log also uses, so one ShowRivalDeck
  // serves both.
  for (const auto& [uid, hero] : opponent.heroInfoMap) deck.push_back({hero.iD, hero.lv, hero.enchantLv});
  ShowRivalDeck(node(), deck);
}

// Converts the record and reuses the other Init, so the two ladders differ here only in the mode.
void ArenaOpponentBox::Init(const MsgStruct::EliteArenaUserInfo& eliteArenaUserInfo) {
  Init(Mode::EliteArena, MsgStruct::ArenaUserInfo(eliteArenaUserInfo));
}

// One entry at a time, whichever row is tapped: the battle is fought against the opponent that it asked for.
void ArenaOpponentBox::MessageFight() {
  if (ServerMessage::IsAwaited(Protocol::RESULT_ENTER_ARENA)) return;
  if (ServerMessage::instance->arenaInfo.Stamina <= 0) {
    return ConfirmBox::Notify(Localization("ConfirmBox/스테미너는00시에_초기화됨니다"));
  }
  ArenaInfoWindow::instance->arenaUserInfo = arenaUserInfo;
  // The row works on its own copy of the opponent, so emptying the window's list does not touch
  // what is sent below.
  ArenaInfoWindow::instance->arenaUserList.clear();
  ServerMessage::RequestEnterArena(arenaUserInfo);
  GlobalMethod::EnableButton(*btnStart, false, true);
}

ArenaInfoWindow::ArenaInfoWindow()
    : LadderWindow({.mode = Mode::Arena,
                    .defenceDeckMode = Mode::ArenaDefenceDeck,
                    .maxPlays = MAX_ARENA_STAMINA,
                    .requestInfo = ServerMessage::RequestArenaInfo,
                    .requestLog = ServerMessage::RequestArenaBattleLog,
                    .requestRanks = ServerMessage::RequestArenaRankList,
                    .requestRewards = ServerMessage::RequestArenaRewardList}) {}

void ArenaInfoWindow::OnAttach() {
  instance = this;
  Listen(GlobalMethod::arenaWindowWanted, &ArenaInfoWindow::Init);
  Listen(ServerMessage::arenaDeckChanged, &ArenaInfoWindow::Init);
  Listen(ServerMessage::arenaInfoReceived, &ArenaInfoWindow::ResultArenaInfo);
  FollowSignIn();
  // The plays come back by the client's clock while the window stands open.
  Listen(GlobalMethod::arenaStaminaRecharged, [this] { ShowPlays(ServerMessage::instance->arenaInfo.Stamina); });
  Listen(ServerMessage::arenaStaminaCharged, [this](int32_t sumChargePrice) {
    arenaSumChargePrice = sumChargePrice;
    SetArenaInfo();
  });
  Listen(ServerMessage::arenaEntered,
         [](const auto& answer) { FindBattleUser::instance()->ResultArenaBattleStart(answer); });
}

// Returns the list itself and not a copy: a change made through it lands directly in the server
// state.
WireList<int64_t>& ArenaInfoWindow::DefenceDeck() const { return ServerMessage::instance->arenaInfo.UidDeployHeros; }

void ArenaInfoWindow::ResultArenaInfo(const MsgStruct::RESULT_ARENA_INFO& answer) {
  // An answer that arrives after the window was closed is dropped whole, including its arenaInfo.
  if (!node().IsShown()) return;
  ServerMessage::instance->arenaInfo = answer.arenaInfo;
  arenaUserList = answer.arenaUserList;
  SetSeason(answer.myRank, answer.endTime);
  arenaSumChargePrice = answer.arenaSumChargePrice;
  SetStaminaRefreshTime(answer.arenaStaminaRefreshTime);
  // Comes last, because the redraw reads the arenaInfo stored above.
  SetArenaInfo();
}

// 0 keeps the pace; a pace below that would have the next point fall due before the last.
void ArenaInfoWindow::SetStaminaRefreshTime(int32_t minutes) {
  if (minutes > 0) {
    ARENA_STAMINA_REFRESH_TIME = minutes;
  } else if (minutes < 0) {
    Log::Warning("kept the arena stamina's pace of {} minutes a point over a server's {}", ARENA_STAMINA_REFRESH_TIME,
                 minutes);
  }
}

void ArenaInfoWindow::SetArenaInfo() {
  // Hidden before the base class draws, so that this cannot cover up a search started from there.
  refreshGo->Hide();
  LadderWindow::SetArenaInfo();
  GlobalMethod::SetArenaStamina(ServerMessage::instance->arenaInfo.Stamina);
}

void ArenaInfoWindow::WithholdFights() {
  // The routine shows the list when it ends, so hiding the list without stopping the routine would
  // let the fights come back.
  FindUserCo_.Stop();
  opponentListGo->Hide();
}

void ArenaInfoWindow::ShowOpponentList() {
  opponentListGo->Hide();
  nextBattleGo->Hide();
  // A search that is still running is replaced, and the wait starts over.
  Restart(FindUserCo_, FindUserCo());
}

Routine ArenaInfoWindow::FindUserCo() {
  refreshGo->Show();
  for (const float start = Time::Now(); Time::Now() < start + searchSeconds; co_await NextFrame()) {
    // Runs from 0 towards 1: after 1.5 of the 3 seconds the image is half filled.
    refreshImage->fillAmount = (Time::Now() - start) / searchSeconds;
  }
  opponentListGo->Show();
  refreshGo->Hide();
  // The list is read only now, after the wait, so the rows show what arenaUserList holds at this
  // moment.
  arenaOpponentBoxList.Fill(arenaUserList,
                            [](ArenaOpponentBox& row, const auto& user) { row.Init(Mode::Arena, user); });
}

// Plays that are all there are not sold again, also when they filled up while the question stood.
bool ArenaInfoWindow::HasAllPlays() {
  if (ServerMessage::instance->arenaInfo.Stamina < MAX_ARENA_STAMINA) return false;
  ConfirmBox::Notify(Localization("Code/MoneyAmount_FullStamina"));
  return true;
}

void ArenaInfoWindow::MessageChargeStamina() {
  if (HasAllPlays()) return;
  const std::string question =
      Format("{0}({1})", Localization("ConfirmBox/도전기회_초기화_하시겠습니까", ARENA_CHARGE_PRICE),
             Localization("ConfirmBox/아레나충전비용지급"));
  // The window can be gone by the time the player answers, so the callback holds a Ref and checks
  // it instead of using this directly.
  ConfirmBox::Ask(question, [self = Ref<ArenaInfoWindow>(this)](QueryType answer) {
    if (self) self->ChargeStaminaCB(answer);
  });
}

void ArenaInfoWindow::ChargeStaminaCB(QueryType queryType) {
  if (queryType != QueryType::Yes || HasAllPlays()) return;
  // Owning exactly the price is enough. The price was already shown in the question.
  if (GlobalMethod::Crystal() >= ARENA_CHARGE_PRICE) return ServerMessage::RequestChargeArenaStamina();
  Start(NotEnoughCrystalPopup());
}

Routine ArenaInfoWindow::NotEnoughCrystalPopup() {
  co_await NextFrame();  // the question closes first
  ConfirmBox::Notify(Localization("ConfirmBox/크리스탈_부족"));
}

void ArenaInfoWindow::MessageShowChargeInfo() {
  if (!chargeInfoGo->IsShown()) return Restart(ChargeInfoCo_, ChargeInfoCo());
  // Stopped before hiding, or the countdown would go on writing to a hidden label.
  ChargeInfoCo_.Stop();
  chargeInfoGo->Hide();
}

// Writes the time left once a second until the plays are full, then leaves the panel open with the
// text for a full count. If they are full at the start, that text appears at once.
Routine ArenaInfoWindow::ChargeInfoCo() {
  chargeInfoGo->Show();
  while (ServerMessage::instance->arenaInfo.Stamina < MAX_ARENA_STAMINA) {
    chargeInfoText->SetText(TimeLeftText(GlobalMethod::ArenaStaminaReChargeTime() - ServerMessage::Now()));
    co_await Seconds(1);
  }
  chargeInfoText->SetText(Localization("Code/MoneyAmount_FullStamina"));
}
