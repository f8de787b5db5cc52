// The ways out of the result window.
#include "battle/stage/result/stage_result.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/bundles/asset_bundle_manager.hpp"
#include "content/global_propertie.hpp"
#include "content/loading_window.hpp"
#include "content/platform/info_log.hpp"
#include "content/tables/global_data.hpp"
#include "net/request.hpp"
#include "net/requests/stages.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/tutorial_runner.hpp"

using Definition::Mode;

namespace {

// When the player may not, a dialog says why.
bool MayEnter(const auto& row, int todayPlayCount) {
  const bool isTired = GlobalMethod::Stamina() < row.useStamina;
  const bool isPlayedOut = row.maxPlayCount > 0 && todayPlayCount >= row.maxPlayCount;
  if (!isTired && !isPlayedOut) return true;
  ConfirmBox::Notify(Localization(isTired ? "ConfirmBox/스테미너_부족" : "ConfirmBox/참여기회_부족"));
  return false;
}

// The result may have stood open over midnight, which gave the plays back and opened another weekday dungeon, whose
// condition the deck may not meet: the player is told who may enter, and picks the heroes on the world map. A tap
// repeated before the entry's answer asks nothing and says nothing.
void EnterStage(const StageAttribute& played) {
  if (ServerMessage::IsAwaited(Definition::Protocol::RESULT_ENTER_STAGE)) return;
  const StageAttribute& stage = ServerMessage::TodaysStage(played.id);
  if (!GlobalMethod::DeckMayEnterUnder(stage.entryCondition)) {
    return ConfirmBox::Notify(Format("{0}: {1}", Localization("Entry/Condition"),
                                     GlobalMethod::EntryConditionToString(stage.entryCondition)));
  }
  if (stage.maxPlayCount > 0) ServerMessage::RefreshStagePlayCount(stage.id);
  if (MayEnter(stage, ServerMessage::StageInfoMap(stage.id).todayPlayCount)) ServerMessage::RequestEnterStage(stage.id);
}

LobbyMenu MenuAfter(Mode mode) {
  switch (mode) {
    case Mode::Raid: return LobbyMenu::Hunt;
    case Mode::DefendingChanmpion: return LobbyMenu::DefendingChampion;
    case Mode::Defender: return LobbyMenu::Defender;
    case Mode::Survival: return LobbyMenu::Survival;
    case Mode::GuildWar: return LobbyMenu::GuildWar;
    default: return LobbyMenu::None;
  }
}

// A new player starts the tutorial before the rest of the content has come.
Routine AwaitDownloadsCo() {
  const auto downloaded = [] { return AssetBundleManager::Get().downLoadAssetBundleCount; };
  const int total = AssetBundleLoader::instance->GetAllBundleCount();
  if (downloaded() >= total) co_return;

  GlobalMethod::ShowInfoText(true);
  LoadingWindow::instance->Init(true);
  while (downloaded() < total) {
    GlobalMethod::InfoTextClear();
    GlobalMethod::AddInfoText(Format("Load: {0} / {1}", downloaded(), total));
    co_await NextFrame();
  }
  GlobalMethod::ShowInfoText(false);
}

}  // namespace

void StageResult::MessageReplay() {
  if (GlobalPropertie::CurrentMode() == Mode::Stage) return EnterStage(*stageAttribute);
  if (GlobalPropertie::CurrentMode() != Mode::Mine ||
      ServerMessage::IsAwaited(Definition::Protocol::RESULT_ENTER_MINE)) {
    return;
  }
  const MineAttribute* mine = GlobalData::instance->MineAttributeMap(mineInfo.stageID);
  if (!mine) return;
  if (mine->maxPlayCount > 0 && ServerMessage::instance->mineInfoMap.contains(mine->id)) {
    ServerMessage::RefreshMinePlayCount(mine->id);
    mineInfo.todayPlayCount = ServerMessage::MineInfoMap(mine->id).todayPlayCount;
  }
  if (MayEnter(*mine, mineInfo.todayPlayCount)) ServerMessage::RequestEnterMine(mine->id);
}

void StageResult::MessageNextStage() {
  for (const StageAttribute& row : std::views::reverse(GlobalData::instance->stageAttributes)) {
    const bool isNext =
        row.stageNumber == stageAttribute->stageNumber + 1 && row.difficulty == stageAttribute->difficulty;
    if (isNext) return EnterStage(row);
  }
  ConfirmBox::Notify(Localization("ConfirmBox/다음차가존재하지않습니다"));
}

void StageResult::MessageWorldMap() { GlobalPropertie::instance->LoadScene(Mode::MainScene, LobbyMenu::Hunt); }

void StageResult::MessageHelp() { ConfirmBox::Notify(RandomTip(allTips)); }

void StageResult::MessageHome() {
  if (!std::exchange(isPressMessageHome, true)) Start(HomeCo());
}

// Also where no answer came: the lobby opens as the home button opens it, which is where the tutorial goes on.
void StageResult::LeaveForHome() {
  if (node().IsShown()) return MessageHome();
  GlobalPropertie::instance->LoadScene(Mode::MainScene, MenuAfter(GlobalPropertie::CurrentMode()));
}

Routine StageResult::HomeCo() {
  if (TutorialRunner::instance) co_await AwaitDownloadsCo();
  GlobalPropertie::instance->LoadScene(Mode::MainScene, MenuAfter(GlobalPropertie::CurrentMode()));
}
