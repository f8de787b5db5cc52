// A developer's label that counts the frames of each second. It outlives scenes.
#pragma once

#include "engine/scene/component.hpp"

class Label;

class FPSDisplayScript : public Component {
 public:
  VYR_COMPONENT(FPSDisplayScript, Component);

  int lastFPS = 0;

 private:
  void OnStart() override;
  void OnFrame() override;

  Child<Label> label{this, "Label"};
  float timeA = 0;  // when this second began
  int fps = 0;
};
