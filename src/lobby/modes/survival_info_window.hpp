// The entry window of a survival run.
#pragma once

#include "engine/ui/label.hpp"
#include "ui/windows/vyr_window.hpp"

class SurvivalInfoWindow : public LobbyWindow {
 public:
  VYR_COMPONENT(SurvivalInfoWindow, LobbyWindow, MessageNext);
  static inline Ref<SurvivalInfoWindow> instance;

  void Init();
  void MessageNext();
  // Goes back to the battle menu.
  void MessageClose() override;

  int needStamina = 10;

 private:
  void OnAttach() override;

  Child<Label> useStaminaText{this, "IntroNEnemy/StaminaInfoGroup/UseStamina"};
};
