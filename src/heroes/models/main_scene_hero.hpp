// A hero on show in a menu: it idles, and strikes a pose when it is tapped twice.
#pragma once

#include "engine/scene/component.hpp"

class Animator;

class MainSceneHero : public Component {
 public:
  VYR_COMPONENT(MainSceneHero, Component);

  void PlayAnimation();

  std::vector<Sound> soundMoveTouchVoice;
  bool isPlayIng = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnHide() override { isPlayIng = false; }

  Routine PlayAnimationCo();

  Ref<Animator> animator;
  std::vector<std::string> clipName;  // of its attacks
  std::string idleClipName = "Idle";
};
