#include "battle/stage/result/stage_result.hpp"

#include "battle/stage/areas/fight_area.hpp"
#include "battle/stage/hud/get_item_ui.hpp"
#include "battle/stage/hud/ingame_ui.hpp"
#include "battle/stage/hud/play_time_group.hpp"
#include "battle/stage/modes/gw_monster_spawner.hpp"
#include "battle/stage/result/stage_quests.hpp"
#include "battle/stage/state/battle_kinds.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/label.hpp"
#include "net/connections.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/arena.hpp"
#include "net/requests/guild_war.hpp"
#include "net/requests/modes.hpp"
#include "net/requests/outcomes.hpp"
#include "net/requests/stages.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/global_method.hpp"
#include "ui/player/quests.hpp"
#include "ui/text/localization.hpp"
#include "ui/windows/window_stack.hpp"

using Definition::Mode;

namespace {

// How long the result waits for its answer before it offers the way home.
constexpr float answerPatienceSeconds = 20;

// The kills count for the quests once the end is decided, whatever becomes of its answer. A lost run that shows the
// defeat panel counts none, and the arenas fight heroes, not monsters.
bool CountsKills(Mode mode, bool isWon) {
  switch (mode) {
    case Mode::Stage:
    case Mode::Defender:
    case Mode::Mine:
    case Mode::GuildWar: return true;
    case Mode::Raid:
    case Mode::DefendingChanmpion:
    case Mode::Survival: return isWon;
    default: return false;
  }
}

}  // namespace

void StageResult::OnAttach() {
  const auto onAnswer = [this]<class... Args>(Signal<Args...>& answered) {
    Listen(answered, [this](Args...) { StopAwaitingAnswer(); });
  };
  // On the way home there is no one to show an answer to, and it still counts.
  const auto openOn = [&]<class Answer>(Signal<const Answer&>& answered, void (StageResult::*open)(const Answer&)) {
    onAnswer(answered);
    Listen(answered, [this, open](const Answer& answer) {
      if (isLeaving) return GlobalMethod::StoreRunEnd(answer);
      (this->*open)(answer);
    });
  };
  openOn(ServerMessage::stageEnded, &StageResult::OpenStageResult);
  openOn(ServerMessage::raidEnded, &StageResult::OpenRaidResult);
  openOn(ServerMessage::defendingChampionEnded, &StageResult::OpenDefendingChampionResult);
  openOn(ServerMessage::defenderEnded, &StageResult::OpenDefenderResult);
  openOn(ServerMessage::survivalEnded, &StageResult::OpenSurvivalResult);
  openOn(ServerMessage::mineEnded, &StageResult::OpenMineResult);

  // These modes have result windows of their own, but can lose their answers just the same.
  onAnswer(ServerMessage::arenaEnded);
  onAnswer(ServerMessage::guildWarEnded);
  Listen(ServerMessage::arenaEndReported, [this] { AwaitAnswer(); });
  Listen(ServerMessage::signedIn, &StageResult::LeaveIfAnswerIsLost);
  // Whatever takes the player away during the end's slow motion (an error's dialog, for one), the end goes out.
  Listen(GlobalPropertie::sceneLeaving, [this] {
    ReportDecidedEnd();
    isLeaving = true;
  });
  // A way out was taken before the stars were all shown: their notice would pop up over the next scene.
  Listen(GlobalPropertie::sceneSwitching, [this] { questAnimation.Stop(); });
}

void StageResult::SetInstance() {
  instance = this;
  const Ref<StageResult> result = this;
  const auto isUnconfirmed = [result] { return result && result->IsEndUnconfirmed(); };
  const auto ask = [result](GlobalMethod::Staying staying) {
    return result ? result->AskBeforeQuitting(std::move(staying)) : void();
  };
  GlobalMethod::battleEnd = {isUnconfirmed, ask};
  successWindow->Hide();
  failedWindow->Hide();
  SetReasonFail("");
}

void StageResult::SetReasonFail(const std::string& reason) {
  reasonFail->SetText(reason);
  reasonFail->node().SetShown(!reason.empty());
}

void StageResult::Init(bool isWon) {
  StagePropertie::instance->isSendEndBattle = true;
  IngameUI::instance->ClearForResult();
  PlayTimeGroup::instance->StopClock();
  isSuccess = isWon;
  playTime = Time::Now() - StagePropertie::instance->startTime;
  rewards = {};
  mineInfo = {};
  ShowWaitingForm();
  AwaitAnswer();
  ReportEnd();
  if (CountsKills(GlobalPropertie::CurrentMode(), isWon)) CountKillsForQuests();
}

void StageResult::ReportDecidedEnd() {
  if (const std::optional<bool> outcome = std::exchange(decidedOutcome, std::nullopt)) Init(*outcome);
}

void StageResult::ShowWaitingForm() {
  node().Show();
  for (const auto* part : {&heroIcon, &getItem, &achieveQuestBox, &crystalGroup, &goldGroup, &btnRePlay, &btnNextStage,
                           &btnHelp, &btnWorldMap, &stageBtnGroup, &defeatGroup}) {
    (*part)->Hide();
  }
  for (const auto* part : {&btnFailedConfirm, &victoryImage, &stageQuestGroup}) (*part)->Show();
  getGoldText->SetText("");
  addInfoText->SetText("");
  DestroyItemList();
}

void StageResult::ReportEnd() {
  const std::vector<int64_t>& deck = ServerMessage::instance->stageHeroUIDs;
  switch (GlobalPropertie::CurrentMode()) {
    case Mode::Stage: return ReportStageEnd();
    // An arena that is won never ends here.
    case Mode::Arena: return ServerMessage::EndArenaGame(false);
    case Mode::EliteArena: return ServerMessage::EndEliteArenaGame(false);
    case Mode::Raid: return ServerMessage::EndRaidGame(isSuccess, deck);
    case Mode::DefendingChanmpion: return ServerMessage::EndDenfendingChampion(isSuccess, deck);
    case Mode::Defender: return ServerMessage::EndDenfender(isSuccess, GetItemUI::instance->goldCount, deck);
    case Mode::Mine: return ReportMineEnd();
    case Mode::Survival:
      return ServerMessage::RequestEndSurvival(isSuccess, StagePropertie::instance->survivalScoreMap);
    case Mode::GuildWar: return ReportGuildWarEnd();
    default: StopAwaitingAnswer();
  }
}

void StageResult::ReportStageEnd() {
  GlobalPropertie& context = *GlobalPropertie::instance;
  context.lastStageID = context.stageId;
  stageAttribute = &GlobalData::instance->StageAttributeMap(context.stageId);
  if (!IsTutorialBattle()) {
    btnRePlay->Show();
    btnNextStage->SetShown(isSuccess && stageAttribute->stageType == Definition::StageType::Stage);
    btnHelp->SetShown(!isSuccess);
    btnWorldMap->Show();
  }
  const std::vector<bool> flags = isSuccess ? CalculateStageQuest() : std::vector<bool>(StageAttribute::questCount);
  ServerMessage::RequestEndStage(context.stageId, isSuccess, flags, FightArea::Current()->mapNumber);
}

std::vector<bool> StageResult::CalculateStageQuest() const {
  const StageAttribute& row = GlobalData::instance->StageAttributeMap(GlobalPropertie::instance->stageId);
  std::vector<bool> flags;
  flags.reserve(StageAttribute::questCount);
  for (int i = 0; i < StageAttribute::questCount; ++i) {
    flags.push_back(IsStageQuestMet(row.stageQuestTypes[i], row.stageQuestValues[i], playTime));
  }
  return flags;
}

void StageResult::ReportMineEnd() {
  const GlobalPropertie& context = *GlobalPropertie::instance;
  mineInfo = ServerMessage::MineInfoMap(context.mineID);
  const MineAttribute* mine = context.mineAttribute;
  btnRePlay->SetShown(mineInfo.stageID != 0 && mine && mine->maxPlayCount > mineInfo.todayPlayCount);
  btnWorldMap->Show();

  const GetItemUI& haul = *GetItemUI::instance;
  ServerMessage::RequestMineEnd(context.mineID, isSuccess, haul.crystalCount, haul.mineralCount, haul.enchantStoneCount,
                                haul.awakeStoneCount);
}

void StageResult::ReportGuildWarEnd() {
  ServerMessage::RequestGuildWarEnd(isSuccess, StagePropertie::instance->MonsterKillCount());
  if (GwMonsterSpawner::instance) GwMonsterSpawner::instance->EndSpawn();
}

void StageResult::CountKillsForQuests() {
  for (const auto& [monsterId, kills] : StagePropertie::instance->DeadMonsterMap) {
    GlobalMethod::QuestUpdate(Definition::QuestActionType::MonsterKill, monsterId, 0, kills);
  }
}

// The wait may be long, when the server cannot be reached; it must not hold the player. The routine lives on the shared
// host, since the arena reports its end with the result hidden.
void StageResult::AwaitAnswer() {
  isAwaitingAnswer = true;
  if (GlobalMethod::instance) GlobalMethod::instance->Start(OfferWayHomeCo(this, ++awaitedEnd));
}

void StageResult::StopAwaitingAnswer() {
  isAwaitingAnswer = false;
  if (std::exchange(isOfferingWayHome, false) && ConfirmBox::instance) ConfirmBox::instance->node().Hide();
}

// An end that never left stays queued, and goes out after the next sign-in; one that did, the sign-in brings.
Routine StageResult::OfferWayHomeCo(Ref<StageResult> result, int end) {
  co_await Seconds(answerPatienceSeconds);
  // The player's own question to quit is answered first; staying brings the offer. So is a kick, after which the lobby
  // could reach the server no more: staying takes the account back.
  co_await Until([result] { return !result || (!result->IsAskingToQuit() && !GameSocket::instance().isTakenOver); });
  if (result && result->isAwaitingAnswer && result->awaitedEnd == end) OfferWayHome(result, end);
}

void StageResult::OfferWayHome(Ref<StageResult> result, int end) {
  result->isOfferingWayHome = true;
  ConfirmBox::Ask(Localization("ConfirmBox/EndAnswerLate"), [result, end](QueryType answer) {
    if (!result || !std::exchange(result->isOfferingWayHome, false)) return;
    if (answer != QueryType::Yes) return void(GlobalMethod::instance->Start(OfferWayHomeCo(result, end)));
    result->isAwaitingAnswer = false;
    result->LeaveForHome();
  });
}

// Another dialog may have taken the box from the question, which then no longer holds anything back.
bool StageResult::IsAskingToQuit() const {
  return isAskingToQuit && ConfirmBox::instance && ConfirmBox::instance->node().IsShown();
}

// On the way home the wait here is over, yet the end may still be queued on the connection while the lobby loads.
bool StageResult::IsEndUnconfirmed() const {
  return decidedOutcome.has_value() || isAwaitingAnswer || ServerMessage::AwaitsRunEnd();
}

// The question takes the box from the way home's offer, which is made anew if the player stays and the end is still
// awaited. A second close while it is asked would otherwise forget that the offer was there.
void StageResult::AskBeforeQuitting(GlobalMethod::Staying staying) {
  if (IsAskingToQuit()) return;
  const bool wasOfferingWayHome = std::exchange(isOfferingWayHome, false);
  if (wasOfferingWayHome) ConfirmBox::instance->node().Hide();
  // A question that another dialog, such as a kick, took the box from was never answered, and still owes its offer.
  isWayHomeOwed = wasOfferingWayHome || (isAskingToQuit && isWayHomeOwed);
  isAskingToQuit = true;
  staying.then = [result = Ref<StageResult>(this), end = awaitedEnd, then = std::move(staying.then)] {
    if (result) result->isAskingToQuit = false;
    if (then) then();
    if (!result || !std::exchange(result->isWayHomeOwed, false) || !result->isAwaitingAnswer) return;
    if (result->awaitedEnd == end) OfferWayHome(result, end);
  };
  GlobalMethod::AskToQuitBeforeEndIsConfirmed(std::move(staying));
}

// An end whose answer went down with the connection is sent again after the sign-in, and its answer fills the window.
// Only one that nothing awaits any more is beyond hope: the sign-in has brought what the server holds, and the player
// hears so before going home.
void StageResult::LeaveIfAnswerIsLost() {
  if (!isAwaitingAnswer || ServerMessage::AwaitsRunEnd()) return;
  StopAwaitingAnswer();
  ConfirmBox::Notify(Localization("ConfirmBox/EndAnswerLost"));
  LeaveForHome();
}
