/*
 * Loads the stamina advertisement at the start and passes the outcome of showing it to
 * StaminaChargeWindow. ShowAd notes the purpose in showAdType before it shows anything, because
 * both handlers choose their receiver by it. Without an advertising service OnStart leaves
 * chargeStaminaAd empty, and IsChargeStaminaAdLoaded then answers false.
 */
#include "shop/stamina/ad_manager.hpp"

#include "engine/platform/screen.hpp"
#include "engine/services/settings.hpp"
#include "shop/stamina/stamina_charge_window.hpp"

namespace {

std::shared_ptr<Advertisement> CreateAndLoad(AdUnit unit) {
  const std::shared_ptr<Advertisement> advertisement = AdService::current->Create(std::move(unit));
  advertisement->Load(AdManager::CreateAdRequest());
  return advertisement;
}

}  // namespace

void AdManager::OnStart() {
  if (!AdService::current) return;
  AdService::current->Initialize();
  chargeStaminaId = Settings::Get("chargeStaminaAdUnit");
  // Has to follow the reading of the setting, since CreateRewardAd takes the unit from
  // chargeStaminaId.
  CreateRewardAd(AdType::ChargeStamina);
}

void AdManager::CreateRewardAd(AdType adType) {
  if (adType == AdType::ChargeStamina) chargeStaminaAd = CreateAndLoadRewardedAd(chargeStaminaId);
}

AdRequest AdManager::CreateAdRequest() { return {.extras = {{"color_bg", "9B30FF"}}}; }

std::shared_ptr<Advertisement> AdManager::CreateAndLoadRewardedAd(const std::string& adUnitId) {
  const std::shared_ptr<Advertisement> advertisement = CreateAndLoad({adUnitId, AdUnit::Format::Rewarded});
  Listen(advertisement->rewardEarned, &AdManager::HandleUserEarnedReward);
  Listen(advertisement->failedToShow, &AdManager::HandleRewardedAdFailedToShow);
  return advertisement;
}

std::shared_ptr<Advertisement> AdManager::CreateAndLoadInterstitialAd(const std::string& adUnitId) {
  return CreateAndLoad({adUnitId, AdUnit::Format::Interstitial});
}

std::shared_ptr<Advertisement> AdManager::CreateAndLoadBennerAd(const std::string& adId) {
  // The shorter side is the portrait width however the screen is turned: 1920 by 1080 and 1080 by
  // 1920 both give 1080.
  const auto portraitWidth = static_cast<float>(std::min(Screen::Size().x, Screen::Size().y));
  return CreateAndLoad({adId, AdUnit::Format::BottomBanner, portraitWidth});
}

void AdManager::ShowAd(AdType adType) {
  showAdType = adType;
  // When nothing is loaded the request ends here without a word to the window, so callers ask
  // IsChargeStaminaAdLoaded beforehand.
  if (adType == AdType::ChargeStamina && IsChargeStaminaAdLoaded()) chargeStaminaAd->Show();
}

void AdManager::HandleUserEarnedReward() {
  if (showAdType == AdType::ChargeStamina) StaminaChargeWindow::instance->SuccessAd();
}

void AdManager::HandleRewardedAdFailedToShow() {
  if (showAdType == AdType::ChargeStamina) StaminaChargeWindow::instance->FailAd();
}
