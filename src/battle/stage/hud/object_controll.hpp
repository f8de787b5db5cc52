// Lets a template show and hide a set of nodes, or hide a node a while after it is shown, without code of its own.
#pragma once

#include "engine/scene/component.hpp"

class ObjectControll : public Component {
 public:
  VYR_COMPONENT(ObjectControll, Component, uis, visible, activeChildOnAwake, hideUIOnStart, disactiveChildOnStart,
                disableTimerTime, disableParent, ShowUI, ToggleVisible);

  void ShowUI(bool show);
  void ToggleVisible() { ShowUI(!visible); }

  std::vector<Ref<Node>> uis;
  bool visible = true;
  bool activeChildOnAwake = false;
  bool hideUIOnStart = false;
  bool disactiveChildOnStart = false;
  float disableTimerTime = 0;
  bool disableParent = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnShow() override;
  Routine DisableTimerCo();
};
