/*
 * Shows or hides the menu buttons and the clock together, and puts up either the auto button or
 * the one that explains it.
 */
#include "battle/stage/buttons/in_game_menu_btn_group.hpp"

#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/ingame_guide_text.hpp"
#include "battle/stage/hud/play_time_group.hpp"
#include "battle/stage/state/battle_kinds.hpp"
#include "content/global_propertie.hpp"
#include "ui/text/localization.hpp"

void InGameMenuBtnGroup::IsShow(bool isShow) {
  // The signal carries the plain request, so the chat button is still asked for in a tutorial,
  // where the rest stays hidden.
  chatButtonWanted.Raise(isShow);

  const bool isTutorial = IsTutorialBattle();
  const bool isShown = isShow && !isTutorial;
  const bool isAutoAllowed = GlobalPropertie::instance->enableAutoMode;
  btnMenu->SetShown(isShown);
  btnAuto->SetShown(isShown && isAutoAllowed);
  btnInfoAuto->SetShown(isShown && !isAutoAllowed);
  PlayTimeGroup::instance->IsShow(isShown);
  // This also runs when the group is being hidden. Tutorials keep their auto setting.
  if (!isTutorial && !isAutoAllowed) ControlManager::instance->SetAutoSkill(false);
}

void InGameMenuBtnGroup::MessageInfoAuto() {
  constexpr float readingSeconds = 2.5f;
  IngameGuideText::instance->SetText(Localization("Message/AutoNeedsAllStars"), readingSeconds);
}
