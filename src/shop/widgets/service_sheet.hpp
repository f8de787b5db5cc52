// Gives the back key to a page of the store or the advertising service, in place of the window below it.
#pragma once

#include "ui/windows/vyr_window.hpp"

class ServiceSheet : public VyrWindow {
 public:
  VYR_COMPONENT(ServiceSheet, VyrWindow, onBack);

  void MessageClose() override { onBack(); }

 private:
  Handler onBack;
};
