/*
 * Shows one item's name and icon, waits two seconds, then fades out and hides. Init can be called
 * again for the next item.
 */
#include "battle/stage/hud/get_notify.hpp"

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "engine/time/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/opacity.hpp"
#include "ui/text/localization.hpp"

void GetNotify::SetInstance() {
  instance = this;
  node().Hide();
}

void GetNotify::Init(int itemID) {
  node().Show();
  // A finished fade leaves the notice transparent.
  canvasGroup->alpha = 1;
  const std::string name = Localization(Format("Item/{0}Name", itemID));
  getMessage->SetText(Localization("Code/SoulStoneDropItem_GetSoulStone", name));
  itemIcon->SetSprite(AssetBundleLoader::LoadSprite(GlobalData::instance->ItemAttributeMap(itemID).iconName));
  // A second item during the wait gets its own full two seconds.
  Restart(AniCo, FadeOutCo());
}

Routine GetNotify::FadeOutCo() {
  co_await Seconds(2);
  Tween::Fade(node(), 0, 0.5f).Then([this] { node().Hide(); });
}
