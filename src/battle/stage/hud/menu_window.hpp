// The pause menu, from which a battle can be given up.
#pragma once

#include <optional>

#include "ui/dialogs/query_type.hpp"
#include "ui/windows/vyr_window.hpp"

class Label;

class MenuWindow : public VyrWindow {
 public:
  VYR_COMPONENT(MenuWindow, VyrWindow, SetInstance, MessageOpenOptionWindow, MessageGiveUp);
  static inline Ref<MenuWindow> instance;

  void SetInstance() { instance = this; }
  void Init();
  void MessageClose() override;
  void MessageOpenOptionWindow();
  void MessageGiveUp();
  void GiveUpCB(QueryType queryType);
  // Ends the battle as a defeat, as giving up does, and sends the mode's end where it has one: answers whether it sent
  // one, or nothing when the battle had ended already.
  std::optional<bool> Concede();

 private:
  Child<Label> title{this, "Title"};
};
