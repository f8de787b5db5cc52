/*
 * Freezes the battle while the pause menu is up, and turns a confirmed surrender into the defeat
 * of the current mode. Init and MessageClose are a pair: what one sets on the time scale, the
 * intro and the loading overlay, the other puts back. MessageGiveUp asks the player, and the
 * answer returns to GiveUpCB, which closes the menu, has Concede end the battle and then leaves
 * the scene where the mode calls for it. The end is guarded by isSendEndBattle, a flag shared with
 * the battle's other ways of ending.
 */
#include "battle/stage/hud/menu_window.hpp"

#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/stage/hud/ingame_ui.hpp"
#include "battle/stage/hud/stage_init_direction.hpp"
#include "battle/stage/result/stage_result.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "content/global_propertie.hpp"
#include "content/loading_window.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/label.hpp"
#include "net/requests/arena.hpp"
#include "net/requests/chat.hpp"
#include "net/requests/stages.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/settings/option_window.hpp"
#include "ui/text/localization.hpp"

using Definition::Mode;

namespace {

std::string BattleTitle() {
  switch (GlobalPropertie::CurrentMode()) {
    case Mode::Stage: {
      const int number = GlobalData::instance->StageAttributeMap(GlobalPropertie::instance->stageId).stageNumber;
      return Format("<color=#FFC300FF>{0}\n</color>", Localization("Code/MenuWindow_StageNumber", number)) +
             Localization(Format("Stage/Stage{0}Title", number));
    }
    case Mode::Arena:
    case Mode::EliteArena: return Localization("Basic/ARENA");
    case Mode::Raid: return Localization("Basic/RAID");
    case Mode::DefendingChanmpion: return Localization("Basic/DefendingChanpion");
    case Mode::Defender: return Localization("Basic/Defeder");
    case Mode::Mine: return Localization("Basic/Mine");
    case Mode::GuildWar: return Localization("Basic/GuildWar");
    // Modes without a case of their own, Survival among them, get the plain menu title.
    default: return Localization("Basic/MENU");
  }
}

// The end that giving up sends, where the mode has one. Answers whether it sent one.
bool SendDefeat() {
  switch (GlobalPropertie::CurrentMode()) {
    case Mode::Stage: ServerMessage::RequestGiveUpStage(); return true;
    case Mode::Arena: ServerMessage::EndArenaGame(false); return true;
    case Mode::EliteArena: ServerMessage::EndEliteArenaGame(false); return true;
    // These modes give a reason for the loss and then fall through to Mine's line, so all five
    // open the result here; Mine does so without a reason.
    case Mode::Raid:
    case Mode::DefendingChanmpion:
    case Mode::Survival:
    case Mode::GuildWar: StageResult::instance->SetReasonFail(Localization("Basic/GiveUp")); [[fallthrough]];
    case Mode::Mine: StageResult::instance->Init(false); return true;
    default: return false;
  }
}

// Where the player goes after the defeat: the stage's to the world map, and a mode without an end home at once.
void LeaveAfterDefeat(bool isSent) {
  GlobalPropertie& context = *GlobalPropertie::instance;
  // A stage leaves at once whatever isSent says. An arena answers true and matches neither branch,
  // so its scene stays; Defender has no end to send, answers false and goes home.
  if (context.mode == Mode::Stage) {
    ServerMessage::chatLinePosted.Raise(Localization("Message/YouLose"), Definition::ChatType::System);
    return context.LoadScene(Mode::MainScene, LobbyMenu::Hunt);
  }
  if (!isSent) context.LoadScene(Mode::MainScene);
}

}  // namespace

void MenuWindow::Init() {
  node().Show();
  StagePropertie::instance->SetTimeScale(0);
  title->SetText(BattleTitle());
  if (StageInitDirection::instance) StageInitDirection::instance->StandBehindTheHud(true);
  if (LoadingWindow::instance) LoadingWindow::instance->StandAside(true);
}

// A fallen survivor's battle stands still until its continue is answered, and the pause must not start it early.
void MenuWindow::MessageClose() {
  node().Hide();
  const bool isHeld = IngameUI::instance && IngameUI::instance->IsContinueTaken();
  StagePropertie::instance->SetTimeScale(isHeld ? 0 : 1);
  if (StageInitDirection::instance) StageInitDirection::instance->StandBehindTheHud(false);
  if (LoadingWindow::instance) LoadingWindow::instance->StandAside(false);
}

void MenuWindow::MessageOpenOptionWindow() { OptionWindow::instance->Init(OptionWindow::Mode::InGame); }

void MenuWindow::MessageGiveUp() {
  GlobalPropertie::instance->lastStageID = GlobalPropertie::instance->stageId;
  // The box may answer after the menu is gone, so the callback holds a Ref and tests it instead of
  // capturing a bare this.
  const auto answer = [menu = Ref<MenuWindow>(this)](QueryType queryType) {
    if (menu) menu->GiveUpCB(queryType);
  };
  ConfirmBox::instance->Init(answer, BtnType::YesOrNo, Localization("ConfirmBox/항복"),
                             Localization("ConfirmBox/항복질의_문장"));
}

void MenuWindow::GiveUpCB(QueryType queryType) {
  // Closing comes first for either answer, so a No resumes the battle instead of returning to the
  // menu. While a taken continue is pending this leaves the time scale at 0, and Concede then
  // raises it to 1.
  MessageClose();
  if (queryType != QueryType::Yes) return;
  // The condition tests whether there is a value, not what it is: an answer of false still leaves,
  // and only nullopt stays.
  if (const std::optional<bool> isSent = Concede()) LeaveAfterDefeat(*isSent);
}

std::optional<bool> MenuWindow::Concede() {
  // Reads and sets the flag in one step: the first caller gets false and goes on, a later one gets
  // true and sends nothing.
  if (std::exchange(StagePropertie::instance->isSendEndBattle, true)) return std::nullopt;
  StagePropertie::instance->SetTimeScale(1);
  // Neither a skill's explanation nor a continue's offer outlasts the run: their pause would hold back the result.
  if (StagePropertie::instance->IsStop()) BtnSkillGroup::instance->PlayGame();
  IngameUI::instance->WithdrawContinueOffer();
  return SendDefeat();
}
