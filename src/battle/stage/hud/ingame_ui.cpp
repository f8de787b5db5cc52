#include "battle/stage/hud/ingame_ui.hpp"

#include "battle/roster/effects/boss_appearance.hpp"
#include "battle/stage/buttons/btn_hero.hpp"
#include "battle/stage/buttons/btn_regen.hpp"
#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/stage/buttons/in_game_menu_btn_group.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/control/joystick.hpp"
#include "battle/stage/hud/menu_window.hpp"
#include "battle/stage/hud/target_hp_ui.hpp"
#include "battle/stage/modes/user_score_ui.hpp"
#include "battle/stage/result/stage_result.hpp"
#include "battle/stage/state/battle_kinds.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/surroundings.hpp"
#include "content/global_propertie.hpp"
#include "content/sound/sound_manager.hpp"
#include "content/tables/global_data.hpp"
#include "engine/platform/window_focus.hpp"
#include "engine/services/device.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "net/connections.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/modes.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/continue_window.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/tutorial_runner.hpp"
#include "ui/windows/window_stack.hpp"

namespace {

// They are hidden until they are needed, and so cannot make themselves known.
constexpr std::array windowNames{"TargetHpUI",  "UserScoreUI",       "GetItemUI",           "GetNotify",
                                 "MenuWindow",  "OptionWindow",      "StageInitDirection",  "ContinueWindow",
                                 "StageResult", "ArenaResultWindow", "GuildWarResultWindow"};

constexpr int lastLosableTutorialIndex = 1400;

}  // namespace

void IngameUI::OnCreate() {
  instance = this;
  logLabel->node().Hide();
  bgBlack->node().Hide();
  for (const char* name : windowNames) {
    if (const Ref<Node> window = node().Find(name)) window->Send("SetInstance");
  }
  if (const auto banner = node().Find<BossAppearance>("BossAppearance")) banner->SetInstance();
  Listen(GlobalMethod::ingameMenuWanted, &IngameUI::MessageMenuWindowOpen);
  Listen(ServerMessage::answerRefused, &IngameUI::ContinueRefused);
  Listen(ServerMessage::signedIn, &IngameUI::EndIfContinueIsLost);
  Listen(Application::focusChanged, &IngameUI::OnApplicationFocus);
  Listen(Application::closeRequested, &IngameUI::OnCloseRequested);
}

void IngameUI::OnStart() {
  IsBtnShow(false);
  TargetHpUI::instance->Init();
  if (UserScoreUI::instance) UserScoreUI::instance->Init();
  if (GlobalData::instance)
    survivalContinuePrice = GlobalData::instance->ConfigAttributeMapToInt("SurvivalContinueCrystal", 0);
}

void IngameUI::Init() { autoIconEffect->SetShown(ControlManager::instance->IsAutoSkill()); }

void IngameUI::IsBtnShow(bool isShow) {
  InGameMenuBtnGroup::instance->IsShow(isShow);
  BtnSkillGroup::instance->IsShow(isShow);
  BtnHeroGroup::instance->IsShow(isShow);
  UJoystick::instance->Show(isShow);
}

void IngameUI::MessageAutoSkill() {
  ControlManager::instance->MessageAutoSkill();
  Init();
}

// The back key and the menu button pause a battle that is still on. Once it has ended, a pause would only hold
// back its result, and the result window takes over.
void IngameUI::MessageMenuWindowOpen() {
  if (!Surroundings::HasBattleEnded()) MenuWindow::instance->Init();
}

// A phone stops a game in the background; here the battle waits in the pause menu until the player resumes it. One
// that another window holds still already waits there, and the back key's rules keep the tutorial's battles going.
void IngameUI::OnApplicationFocus(bool hasFocus) {
  const Ref<StagePropertie> stage = StagePropertie::instance;
  if (hasFocus || TutorialRunner::instance || !stage || stage->TimeScale() == 0) return;
  MessageMenuWindowOpen();
}

// The focus may have gone while the scene loaded, before the battle could hear of it.
void IngameUI::PauseIfUnseen() {
  if (!WindowFocus::Has()) OnApplicationFocus(false);
}

// A survivor brought back while the player had paused, or was away, waits in the pause menu, whose close resumes.
void IngameUI::ResumeAfterContinue() {
  if (MenuWindow::instance && MenuWindow::instance->node().IsShown()) return;
  StagePropertie::instance->SetTimeScale(1);
  PauseIfUnseen();
}

// Leaving a battle that is on costs it as a give-up does, so the player is asked first, over the paused battle. An
// ended one costs what it earned while the server has not had its end.
void IngameUI::OnCloseRequested() {
  const Ref<StagePropertie> stage = StagePropertie::instance;
  if (stage && Surroundings::HasBattleEnded() && GlobalMethod::IsRunEndUnconfirmed()) return GlobalMethod::QuitGame();
  if (IsTutorialBattle()) return AskBeforeSkippingTutorial();
  const bool isLeftFreely = !stage || Surroundings::HasBattleEnded();
  if (isLeftFreely || !ConfirmBox::instance) return GlobalMethod::QuitGame();
  // The one box may be asking what the player still needs, such as whether to stay after a kick: staying puts it back.
  const std::string question = Localization("ConfirmBox/QuitInBattle");
  std::optional<QuestionBox::Asked> replaced = ConfirmBox::instance->Asking();
  if (replaced && replaced->contents == question) return;
  // A battle held for its continue's answer would run under the question once the answer comes.
  if (stage->TimeScale() != 0 || IsContinueTaken()) MessageMenuWindowOpen();
  const auto answer = [hud = Ref<IngameUI>(this), replaced = std::move(replaced)](QueryType queryType) {
    if (queryType != QueryType::Yes && replaced && ConfirmBox::instance) ConfirmBox::instance->Init(*replaced);
    if (hud) hud->QuitBattleCB(queryType);
  };
  ConfirmBox::instance->Init(answer, BtnType::YesOrNo, Localization("ConfirmBox/종료"), question);
}

// As the question says, the battle counts as a defeat: its end goes out as the give-up's does, before the game quits.
// Meanwhile the battle stands still, with nothing left to tap but the way out. One that has ended under the question
// has an end of its own at stake, and is left as any ended battle is.
void IngameUI::QuitBattleCB(QueryType queryType) {
  if (queryType != QueryType::Yes) return;
  if (Surroundings::HasBattleEnded() || !MenuWindow::instance) return GlobalMethod::QuitGame();
  if (MenuWindow::instance->node().IsShown()) MenuWindow::instance->MessageClose();
  MenuWindow::instance->Concede();
  IsBtnShow(false);
  StagePropertie::instance->SetTimeScale(0);
  GlobalMethod::QuitOnceEndIsSent();
}

// The server counts the tutorial as begun once its first battle is entered, so the next start goes to the lobby: the
// lesson and this battle's loot are gone, while the achievement for the tutorial still pays. The tutorial's battle has
// no pause to offer, so it goes on under the question.
void IngameUI::AskBeforeSkippingTutorial() {
  if (!ConfirmBox::instance) return GlobalMethod::QuitGame();
  ConfirmBox::instance->Init(GlobalMethod::EndGameCB, BtnType::YesOrNo, Localization("ConfirmBox/종료"),
                             Localization("ConfirmBox/QuitInTutorial"));
}

void IngameUI::EndGame(bool isSuccess) {
  StagePropertie& stage = *StagePropertie::instance;
  if (stage.isSendEndBattle) return;
  // The party goes nowhere once the end has begun, not even while a continue is on offer.
  BtnRegen::instance->Hide();
  if (GlobalPropertie::CurrentMode() == Definition::Mode::Survival && !isSuccess && stage.continueCount == 0) {
    if (std::exchange(stage.isEndOnHold, true)) return;
    return Restart(continueOffer, OfferContinueCo());
  }

  const Ref<TutorialRunner> tutorial = TutorialRunner::instance;
  const bool isWon =
      isSuccess || (tutorial && tutorial->IsInOwnBattle() && tutorial->currentIndex > lastLosableTutorialIndex);
  if (!isWon && SoundManager::instance) SoundManager::instance->Defeat();
  stage.isSendEndBattle = true;
  WithdrawContinueOffer();
  Start(GlobalMethod::ResultOpenCo(isWon));
}

void IngameUI::ClearForResult() {
  // A skill's explanation would go with its buttons and leave its pause behind.
  if (StagePropertie::instance->IsStop()) BtnSkillGroup::instance->PlayGame();
  IsBtnShow(false);
  BtnRegen::instance->Hide();
  WithdrawContinueOffer();
}

// A continue taken while the server could not be reached would still go out, and be paid for, once it is back.
void IngameUI::WithdrawContinueOffer() {
  continueOffer.Stop();
  GameSocket::instance().Withdraw(Definition::Protocol::REQUEST_CONTINUE_SURVIVAL);
  if (ContinueWindow::instance && ContinueWindow::instance->node().IsShown()) ContinueWindow::instance->CloseWindow();
}

// The back key may have opened the pause menu as the speed climbed back: the offer waits for the player to come back.
Routine IngameUI::OfferContinueCo() {
  co_await GlobalMethod::SlowMotionCo();
  co_await Until([] { return !MenuWindow::instance || !MenuWindow::instance->node().IsShown(); });
  if (StagePropertie::instance->isSendEndBattle) co_return;

  std::string offer = Localization("ConfirmBox/ContinueUsingCrystal", survivalContinuePrice);
  if (!GlobalPropertie::instance->getSoulList.empty()) {
    offer += "\n<color=#7A6D64FF>(" + Localization("ConfirmBox/IFLoseAndLostItem") + ")</color>";
  }
  StagePropertie::instance->SetTimeScale(0);
  ContinueWindow::instance->Init([hud = Ref<IngameUI>(this)](QueryType answer) { hud->ContinueCB(answer); },
                                 Localization("ConfirmBox/안내"), offer);
}

void IngameUI::ContinueCB(QueryType queryType) {
  if (queryType == QueryType::Yes) {
    if (!GlobalMethod::CrystalCheck(survivalContinuePrice)) return;
    ServerMessage::RequestContinueSurvival();
  } else {
    StagePropertie::instance->continueCount = -1;
    EndGame(false);
  }
  ContinueWindow::instance->CloseWindow();
}

// The server had the last word on the crystals: the run ends as a declined one does, and its error tells why.
void IngameUI::ContinueRefused(Definition::Protocol answer) {
  const StagePropertie& stage = *StagePropertie::instance;
  if (answer != Definition::Protocol::RESULT_CONTINUE_SURVIVAL || stage.isSendEndBattle || !stage.isEndOnHold) return;
  ContinueCB(QueryType::No);
}

bool IngameUI::IsContinueTaken() const {
  const Ref<StagePropertie> stage = StagePropertie::instance;
  if (!stage || !stage->isEndOnHold || stage->isSendEndBattle || continueOffer) return false;
  return !ContinueWindow::instance || !ContinueWindow::instance->node().IsShown();
}

// A continue that went down with the connection is not asked again, since the server may have taken its crystals: the
// run ends as a refused one does, and the sign-in has brought the crystals as the server counts them.
void IngameUI::EndIfContinueIsLost() {
  if (!IsContinueTaken() || GameSocket::instance().Awaits(Definition::Protocol::RESULT_CONTINUE_SURVIVAL)) return;
  ConfirmBox::Notify(Localization("ConfirmBox/ContinueAnswerLost"));
  ContinueCB(QueryType::No);
}

Routine IngameUI::ChangeScreenEffectCo() {
  bgBlack->node().Show();
  bgBlack->color.a = 0.5f;
  Tween::Fade(bgBlack->node(), 1, 1);
  co_await Seconds(1.5f);
  Tween::Fade(bgBlack->node(), 0, 0.5f);
  co_await Seconds(0.5f);
  bgBlack->node().Hide();
}

void IngameUI::DisPlayLog() {
  logLabel->node().Show();
  logLabel->SetText(LogText);
}

void IngameUI::DisPlayFPS() {
  logLabel->node().Show();
  if (Time::Delta() <= 0) return;
  timeleft -= Time::Delta();
  accum += Time::Scale() / Time::Delta();
  ++frames;
  if (timeleft > 0) return;

  const float fps = std::exchange(accum, 0) / static_cast<float>(std::exchange(frames, 0));
  logLabel->SetText(Format("{0:F2} FPS", fps));
  logLabel->color = fps < 10 ? Colors::red : fps < 30 ? Colors::yellow : Colors::green;
  timeleft = updateInterval;
}
