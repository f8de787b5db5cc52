// The pause and auto buttons, which come and go together with the clock and the chat button.
#pragma once

#include "engine/scene/component.hpp"

class InGameMenuBtnGroup : public Component {
 public:
  VYR_COMPONENT(InGameMenuBtnGroup, Component, MessageInfoAuto);
  static inline Ref<InGameMenuBtnGroup> instance;
  static inline Signal<bool> chatButtonWanted;

  void IsShow(bool isShow);
  // Tells how automatic play is earned.
  void MessageInfoAuto();

 private:
  void OnAttach() override {
    if (!instance) instance = this;
  }

  Child<> btnMenu{this, "BtnMenu"};
  Child<> btnAuto{this, "BtnAuto"};
  Child<> btnInfoAuto{this, "BtnInfoAuto"};
};
