/*
 * Shows the stamina price of a survival run, checks it, and passes on to the hero selection.
 */
#include "lobby/modes/survival_info_window.hpp"

#include "base/format.hpp"
#include "content/tables/global_data.hpp"
#include "heroes/deck/select_hero_window.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "ui/player/wallet.hpp"
#include "ui/windows/lobby_menus.hpp"

using namespace Definition;

void SurvivalInfoWindow::OnAttach() {
  instance = this;
  Listen(Lobby::Opened(LobbyMenu::Survival), &SurvivalInfoWindow::Init);
}

void SurvivalInfoWindow::Init() {
  node().Show();
  // Read at every opening, so MessageNext checks the same amount that the player sees. It replaces
  // the member's initial 10.
  needStamina = GlobalData::instance->ConfigAttributeMapToInt("SurvivalNeedStamina", 0);
  useStaminaText->SetText(ToText(needStamina));
}

void SurvivalInfoWindow::MessageNext() {
  if (!GlobalMethod::StaminaCheck(needStamina)) return;
  SelectHeroWindow::instance()->Init(Mode::Survival, 0, EntryCondition::None);
}

// Needs the HUD to exist, as the battle menu is opened through it.
void SurvivalInfoWindow::MessageClose() {
  LobbyWindow::MessageClose();
  MainSceneUI::instance->MessageOpenBattle();
}
