/*
 * Draws one cell of the war map from a tile record and its attribute row. `InitTile` stores both,
 * then `RefreshInfo` sets the flag and reward from the switches held by the map window, so it can
 * run again alone whenever a switch flips. A tile ID without a row ends the setup before anything
 * is drawn.
 */
#include "social/war/guild_war_tile.hpp"

#include "base/format.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "net/server_message.hpp"
#include "social/guild/flags.hpp"
#include "social/war/guild_war_window.hpp"
#include "ui/widgets/icons.hpp"

namespace {

constexpr Color foreignLand{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void GuildWarTile::InitTile(const GuildWarTileDetailInfo& detail) {
  guildWarTileInfo = detail;
  guildWarTileAttribute = GlobalData::instance->GuildWarTileAttributeMap(detail.tileID);
  if (!guildWarTileAttribute) return;
  const std::string& picture = guildWarTileAttribute->iconName;
  node().name = Format("{0}. {1}: {2}", node().parent()->Children().size(), detail.tileID, picture);

  tileIcon->node().Show();
  tileIcon->SetSprite(AssetBundleLoader::LoadSprite(picture));
  if (detail.ownerGuildUID != ServerMessage::instance->guildUserInfo.guildUID) tileIcon->color = foreignLand;
  RefreshInfo();
  SetEnd(detail.isEnd, AssetBundleLoader::LoadSprite("hexUnderDirt00"));
  button->SetEnabled(true);
}

void GuildWarTile::RefreshInfo() {
  const GuildWarWindow& map = *GuildWarWindow::instance;
  // `DrawFlag` runs only while the switch is on, and its result then decides whether the image
  // shows.
  flagImage->node().SetShown(map.showFlagToggle && DrawFlag(*flagImage, guildWarTileInfo.flagID));

  const GuildWarTileAttribute* offer = map.showRewardToggle ? guildWarTileAttribute : nullptr;
  rewardImage->node().SetShown(offer != nullptr);
  if (offer) rewardImage->SetSprite(GlobalMethod::SpriteByItemType(offer->rewardType, offer->rewardID, true));
}

void GuildWarTile::SetEnd(bool isExposed, const Sprite& edge) {
  // `isEnd` starts false, so a first call with false returns here and leaves `endImage` untouched.
  if (std::exchange(isEnd, isExposed) == isExposed) return;
  endImage->SetSprite(edge);
  endImage->node().SetShown(isExposed);
}

void GuildWarTile::OnClick() { GuildWarTileInfoWindow::instance->Init(guildWarTileInfo); }
