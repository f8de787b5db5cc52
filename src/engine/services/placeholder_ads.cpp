/*
 * Plays a countdown page in place of an advertisement. The units that Create hands out share the
 * service's one page; Show starts PlayCo, which raises the reward at the end, and MessageClose
 * stops it before that point.
 */
#include "engine/services/placeholder_ads.hpp"

#include "base/numbers.hpp"

class PlaceholderAds::Placeholder : public Advertisement, public std::enable_shared_from_this<Placeholder> {
 public:
  Placeholder(PlaceholderAds& service, AdUnit unit) : unit(std::move(unit)), service(service) {}

  void Load(const AdRequest&) override {
    isLoaded = service && service->isInitialized && !unit.id.empty() && unit.format != AdUnit::Format::BottomBanner;
  }

  bool IsLoaded() const override { return isLoaded; }

  void Show() override {
    // A load is spent by one Show, even a refused one, so another Load must come before the next
    // try.
    if (!std::exchange(isLoaded, false) || !service || service->playing) return failedToShow.Raise();
    // The coroutine holds a shared pointer, so the advertisement lives on if the caller drops it
    // during play.
    service->playing = service->Start(service->PlayCo(shared_from_this()));
  }

  const AdUnit unit;

 private:
  Ref<PlaceholderAds> service;
  bool isLoaded = false;
};

std::shared_ptr<Advertisement> PlaceholderAds::Create(AdUnit unit) {
  return std::make_shared<Placeholder>(*this, std::move(unit));
}

Routine PlaceholderAds::PlayCo(std::shared_ptr<Placeholder> advertisement) {
  page->Show();
  // The end is fixed, so slow frames do not add up. With 5 seconds in all and 4.2 left, the text
  // is 5 and the bar stands at 0.16.
  const double end = Time::PreciseRealNow() + seconds;
  for (double left = seconds; left > 0; left = end - Time::PreciseRealNow()) {
    countdown->SetText(std::to_string(Truncate(std::ceil(left))));
    progress->fillAmount = static_cast<float>(1 - left / seconds);
    co_await NextFrame();
  }
  page->Hide();
  if (advertisement->unit.format == AdUnit::Format::Rewarded) advertisement->rewardEarned.Raise();
}

void PlaceholderAds::MessageClose() {
  playing.Stop();
  page->Hide();
}
