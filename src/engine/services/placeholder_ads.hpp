// The local advertising service: a page that says what it is, and counts down to the reward.
#pragma once

#include "engine/services/ad_service.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

// It has no banners to serve, and nothing for a unit without an id: those never load.
class PlaceholderAds : public AdService {
 public:
  VYR_COMPONENT(PlaceholderAds, Component, seconds, MessageClose);

  void Initialize() override { isInitialized = true; }
  std::shared_ptr<Advertisement> Create(AdUnit unit) override;

  void MessageClose();

 private:
  class Placeholder;

  Routine PlayCo(std::shared_ptr<Placeholder> advertisement);

  float seconds = 5;
  Child<> page{this, "AdPage"};
  Child<Label> countdown{this, "AdPage/Countdown"};
  Child<Image> progress{this, "AdPage/Progress"};

  bool isInitialized = false;
  RoutineHandle playing;
};
