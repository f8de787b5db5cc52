// The game's advertisements. The one for stamina is loaded once, so it can be watched once a run.
#pragma once

#include "base/enum.hpp"
#include "engine/services/ad_service.hpp"

class AdManager : public Component {
 public:
  VYR_NESTED_ENUM(AdType, int, None, ChargeStamina)
  VYR_COMPONENT(AdManager, Component);
  static inline Ref<AdManager> instance;

  bool IsChargeStaminaAdLoaded() const { return chargeStaminaAd && chargeStaminaAd->IsLoaded(); }
  void ShowAd(AdType adType);

  void CreateRewardAd(AdType adType);
  // No purpose has an interstitial advertisement.
  void CreateInterstitialAd(AdType) {}

  static AdRequest CreateAdRequest();
  std::shared_ptr<Advertisement> CreateAndLoadRewardedAd(const std::string& adUnitId);
  static std::shared_ptr<Advertisement> CreateAndLoadInterstitialAd(const std::string& adUnitId);
  static std::shared_ptr<Advertisement> CreateAndLoadBennerAd(const std::string& adId);

 private:
  void OnAttach() override { instance = this; }
  void OnStart() override;

  void HandleUserEarnedReward();
  void HandleRewardedAdFailedToShow();

  std::string chargeStaminaId;
  std::shared_ptr<Advertisement> chargeStaminaAd;
  AdType showAdType = AdType::None;
};
