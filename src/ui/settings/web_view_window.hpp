// The notice page. There is no browser in the game, so it shows the address and leaves opening it to the player.
#pragma once

#include "engine/ui/label.hpp"
#include "ui/windows/vyr_window.hpp"

class WebViewWindow : public PopupWindow {
 public:
  VYR_COMPONENT(WebViewWindow, PopupWindow, MessageOpenPage);

  static inline Ref<WebViewWindow> instance;

  void Init();
  void MessageOpenPage();

 private:
  void OnAttach() override;

  Child<Label> address{this, "Address"};
};
