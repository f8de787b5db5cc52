// The button that sends the party on once an area is clear.
#pragma once

#include "engine/scene/component.hpp"

class BtnRegen : public Component {
 public:
  VYR_COMPONENT(BtnRegen, Component, MessageMoveHero);
  static inline Ref<BtnRegen> instance;

  void UnHide() { node().Show(); }
  void Hide() { node().Hide(); }
  void MessageMoveHero();

 private:
  void OnAttach() override;
};
