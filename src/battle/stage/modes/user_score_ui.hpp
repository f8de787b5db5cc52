// The score board of a survival run.
#pragma once

#include "base/ordered_map.hpp"
#include "engine/scene/component.hpp"

class UserScoreBox;

class UserScoreUI : public Component {
 public:
  VYR_COMPONENT(UserScoreUI, Component, SetInstance);
  static inline Ref<UserScoreUI> instance;

  void SetInstance();
  // Lists the heroes of a survival run, and hides the board in any other mode.
  void Init();
  // Adds to the hero's points, and puts the best on top.
  void RefreshUserScore(int64_t heroUID, int score);

  OrderedMap<int64_t, Ref<UserScoreBox>> userScoreBoxMap;
};
