// The pause menu, from which a battle can be given up.
#pragma once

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

 private:
  Child<Label> title{this, "Title"};
};
