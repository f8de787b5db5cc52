/*
 * Looks a flag up by its id, puts its sprite on the image, and lets the lookup's success decide
 * whether ShowFlag shows it.
 */
#include "social/guild/flags.hpp"

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/image.hpp"

bool DrawFlag(Image& image, int16_t flagID) {
  const FlagAttribute* flag = GlobalData::instance->FlagAttributeMap(flagID);
  if (flag) image.SetSprite(AssetBundleLoader::LoadSprite(flag->iconName));
  return flag != nullptr;
}

void ShowFlag(Image& image, int16_t flagID) { image.node().SetShown(DrawFlag(image, flagID)); }
