/*
 * Opens when stamina is wanted and leads to an advertisement or to a purchase that is confirmed
 * first. AdManager reports back to SuccessAd, which closes the window and requests the free
 * charge.
 */
#include "shop/stamina/stamina_charge_window.hpp"

#include "net/requests/shops.hpp"
#include "shop/stamina/ad_manager.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"

void StaminaChargeWindow::OnAttach() {
  instance = this;
  Listen(GlobalMethod::staminaChargeWanted, &StaminaChargeWindow::Init);
}

void StaminaChargeWindow::Init() {
  node().Show();
  prepareWindow->Hide();
  // Decided at opening only. MessageToAd uses AdManager::instance unchecked and relies on this
  // button being hidden without one.
  toAd->SetShown(AdManager::instance && AdManager::instance->IsChargeStaminaAdLoaded());
}

void StaminaChargeWindow::MessageToAd() {
  AdManager::instance->ShowAd(AdManager::AdType::ChargeStamina);
  MessageClose();
}

void StaminaChargeWindow::MessageToCrystal() {
  ConfirmBox::Ask(Localization("ConfirmBox/스테미너구입_문장"), GlobalMethod::BuyStaminaCB);
}

void StaminaChargeWindow::MessageClose() {
  prepareWindow->Hide();
  node().Hide();
}

void StaminaChargeWindow::SuccessAd() {
  MessageClose();
  ServerMessage::ChargeFreeStamina();
}
