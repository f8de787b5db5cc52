// The marker on the ground where a move was ordered.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/time/tween.hpp"

class MoveMark : public Component {
 public:
  VYR_COMPONENT(MoveMark, Component);
  static inline Ref<MoveMark> instance;

  void SetIndstance() { instance = this; }
  // A landing mark, or a fading cross when the selected hero cannot move just now.
  void ShowMarkToPoint(Vec3 desPosition);
  void Hide();

 private:
  void OnAttach() override { Hide(); }
  void ShowRefusal();

  Child<> landMark{this, "LandMark"};
  Child<> dontMoveMark{this, "DontMoveMark"};
  Tween dontMoveMarkLeanId;  // the pulse
  Tween dontMoveMarkID;      // the fade
};
