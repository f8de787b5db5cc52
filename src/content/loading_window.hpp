// The overlay of every wait. Each show arms a watchdog that closes it; the connections give up on a silent server.
#pragma once

#include "engine/scene/component.hpp"

class Image;
class Label;

class LoadingWindow : public Component {
 public:
  VYR_COMPONENT(LoadingWindow, Component, SetInstance);
  static inline Ref<LoadingWindow> instance;

  LoadingWindow();
  void SetInstance() { instance = this; }

  // Nothing is seen without `showBlackBG`. An empty message stands for a random tip.
  void Init(bool showBlackBG, const std::string& showMessage = "");
  // Does nothing during a scene load.
  void CloseWindow();
  void InitSceneLoading(bool showBlackBG);
  void EndSceneLoading();
  // A pause menu opened over a dark wait, such as a battle's opening, is read and tapped over it: the dark part stands
  // aside while the menu is open, and the wait itself goes on.
  void StandAside(bool isAside);

  // Counts the shows, so that whoever made one can tell whether another has followed it.
  static inline int showCount = 0;
  bool isInit = false;
  bool isSceneLoading = false;

 private:
  bool isDark = false;

  void ResetColors(float darkness);
  Routine PlayAnimationCo();
  Routine WatchdogCo();
  Routine CloseCo();

  Child<> uI{this, "UI"};
  Child<Image> bgBlack;
  Child<Image> loadingIcon;
  Child<Image> tipTextBg;
  Child<Label> loadingText;
  Child<Label> tipText;
  RoutineHandle animation;
  RoutineHandle closing;
};
