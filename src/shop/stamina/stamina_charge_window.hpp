// Offers stamina, for an advertisement or for crystals, to a player who has run short.
#pragma once

#include "ui/windows/vyr_window.hpp"

class StaminaChargeWindow : public SharedWindow {
 public:
  VYR_COMPONENT(StaminaChargeWindow, SharedWindow, MessageToAd, MessageToCrystal);
  static inline Ref<StaminaChargeWindow> instance;

  void Init();
  void MessageToAd();
  void MessageToCrystal();
  void MessageClose() override;

  void SuccessAd();
  void FailAd() { prepareWindow->Hide(); }

 private:
  void OnAttach() override;

  Child<> toAd{this, "ToAd"};
  Child<> prepareWindow{this, "PrepareWindow"};
};
