#include "battle/stage/hud/ingame_ui.hpp"

#include "battle/roster/effects/boss_appearance.hpp"
#include "battle/stage/buttons/btn_hero.hpp"
#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/stage/buttons/in_game_menu_btn_group.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/control/joystick.hpp"
#include "battle/stage/hud/menu_window.hpp"
#include "battle/stage/hud/target_hp_ui.hpp"
#include "battle/stage/modes/user_score_ui.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/surroundings.hpp"
#include "content/global_propertie.hpp"
#include "content/sound/sound_manager.hpp"
#include "content/tables/global_data.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "net/requests/modes.hpp"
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

void IngameUI::EndGame(bool isSuccess) {
  StagePropertie& stage = *StagePropertie::instance;
  if (stage.isSendEndBattle) return;
  if (GlobalPropertie::CurrentMode() == Definition::Mode::Survival && !isSuccess && stage.continueCount == 0) {
    return Restart(continueOffer, OfferContinueCo());
  }

  const Ref<TutorialRunner> tutorial = TutorialRunner::instance;
  const bool isWon =
      isSuccess || (tutorial && tutorial->IsInOwnBattle() && tutorial->currentIndex > lastLosableTutorialIndex);
  if (!isWon && SoundManager::instance) SoundManager::instance->Defeat();
  stage.isSendEndBattle = true;
  Start(GlobalMethod::ResultOpenCo(isWon));
}

Routine IngameUI::OfferContinueCo() {
  co_await GlobalMethod::SlowMotionCo();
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
