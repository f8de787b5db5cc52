// The vendor's advertising service. A provider is a component, and raises its signals on the main thread.
#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.hpp"

struct AdUnit {
  enum class Format { Rewarded, Interstitial, BottomBanner };

  std::string id;
  Format format = Format::Rewarded;
  float width = 0;  // a banner adapts its size to it
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

// Each load is good for one showing.
class Advertisement {
 public:
  virtual ~Advertisement() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  Signal<> rewardEarned;
  Signal<> failedToShow;
};

class AdService : public Component {
 public:
  static inline Ref<AdService> current;

  // Nothing loads before this.
  virtual void Initialize() = 0;
  virtual std::shared_ptr<Advertisement> Create(AdUnit unit) = 0;

 protected:
  void OnAttach() override { current = this; }
};
