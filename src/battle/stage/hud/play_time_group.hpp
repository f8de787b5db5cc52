// The battle's clock, which ends the battle when it runs out.
#pragma once

#include "engine/scene/component.hpp"

class Label;

class PlayTimeGroup : public Component {
 public:
  VYR_COMPONENT(PlayTimeGroup, Component);
  static inline Ref<PlayTimeGroup> instance;

  void StartClock();
  void StopClock() { ClockCo_.Stop(); }
  void IsShow(bool isShow) { ui->SetShown(isShow); }

  Child<Label> areaText{this, "UI/AreaText"};
  float playTime = 0;  // at the last tick

 private:
  void OnAttach() override { instance = this; }
  Routine ClockCo();
  void ShowRemaining(float seconds);
  void TimeOver();

  Child<> ui{this, "UI"};
  Child<Label> playTimeText{this, "UI/PlayTimeText"};
  RoutineHandle ClockCo_;
};
