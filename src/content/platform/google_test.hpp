// A developer's screen for trying the game service's sign-in by hand. It shows each step, and never a secret.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/label.hpp"

class GoogleTest : public Component {
 public:
  VYR_COMPONENT(GoogleTest, Component, MessageStartLogin, MessageGetToken, MessageAchievementUI);

  void MessageStartLogin();
  void MessageGetToken();
  void MessageAchievementUI();

  void AddText(const std::string& addText);
  void OnGoogleConnectResult(bool success, const std::string& msg);

 private:
  Routine WaitLoginCo();
  Routine ReadAuthCodeCo();
  Routine NetworkCheckCo();

  Child<Label> statText{this, "StatText"};
  int loginFailedCount = 0;
  RoutineHandle codeReading;
};
