// The menu behind the lobby's battle button: the two arenas, the guild war and survival.
#pragma once

#include "ui/windows/vyr_window.hpp"

class LadderWindow;

class BattleWindow : public LobbyWindow {
 public:
  VYR_COMPONENT(BattleWindow, LobbyWindow, MessageEnterArena, MessageEnterEliteArena, MessageEnterGuildWar,
                MessageEnterSurvival);
  static inline Ref<BattleWindow> instance;

  // Repaints the level gates and the badges.
  void Init();
  void CheckArenaLimitLevel();
  void CheckEliteArenaLimitLevel();
  void CheckGuildWarLimitLevel();
  void EnableButton(Node& buttonGo, bool isEnable, int limitLevel) const;

  void MessageEnterArena();
  void MessageEnterEliteArena();
  void MessageEnterGuildWar();
  void MessageEnterSurvival();

 private:
  void OnAttach() override;
  void CheckLimitLevel(Node& button, const std::string& configKey, int defaultLimit) const;
  void EnterLadder(const std::string& contentSwitch, LadderWindow& ladder);
  void StepAside();

  Child<> btnArena{this, "BtnArena"};
  Child<> btnEliteArena{this, "BtnEliteArena"};
  Child<> btnGuildWar{this, "BtnGuildWar"};
  Child<> iconLock{this, "IconLock"};
};
