// The button that sends the party on once an area is clear.
#pragma once

#include "engine/scene/component.hpp"

class BtnRegen : public Component {
 public:
  VYR_COMPONENT(BtnRegen, Component, MessageMoveHero);
  static inline Ref<BtnRegen> instance;

  // The game's name for showing the button; it is no misspelt hook.
  void UnHide() { node().Show(); }  // NOLINT(bugprone-virtual-near-miss)
  void Hide() { node().Hide(); }
  void MessageMoveHero();

 private:
  void OnAttach() override;
};
