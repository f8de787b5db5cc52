// Components that act once, when their node is first shown.
#pragma once

#include "engine/scene/component.hpp"

// Makes the distance at which a press becomes a drag a physical one.
class AutoEventSystemSetting : public Component {
 public:
  VYR_COMPONENT(AutoEventSystemSetting, Component, dragThresholdCM);

  void SetDragThreshold() const;

 private:
  void OnCreate() override { SetDragThreshold(); }

  float dragThresholdCM = 0.3f;
};

class AutoHide : public Component {
 public:
  VYR_COMPONENT(AutoHide, Component);

 private:
  void OnCreate() override { node().Hide(); }
};
