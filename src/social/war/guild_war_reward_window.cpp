/*
 * Shows the rewards of a guild war claim, a box per tile, and posts their names as one system line
 * in the chat. Init draws the boxes and gathers the names in the same pass, so the window and the
 * chat agree. Closing empties the list and takes the reward button off the war window.
 */
#include "social/war/guild_war_reward_window.hpp"

#include <fmt/ranges.h>

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/sound/sound_manager.hpp"
#include "content/tables/global_data.hpp"
#include "net/requests/chat.hpp"
#include "social/war/guild_war_window.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/icons.hpp"

namespace {

void FillRewardBox(const Node& box, const GuildWarTileAttribute& tile) {
  box.Find<Image>("Reward/Icon")->SetSprite(GlobalMethod::SpriteByItemType(tile.rewardType, tile.rewardID));
  // A single piece shows no number: a count of 1 leaves the label blank, 2 prints it.
  box.Find<Label>("Reward/Count")->SetText(tile.rewardCount > 1 ? ToText(tile.rewardCount, "n0") : "");
  box.Find<Image>("TileImage")->SetSprite(AssetBundleLoader::LoadSprite(tile.iconName));
  box.Find<Label>("Text")->SetText(Localization(Format("Tile/{0}Name", tile.id)) + " " + Localization("Basic/Reward"));
}

}  // namespace

// Runs whenever the window is shown, so Init does not have to play the sound itself.
void GuildWarRewardWindow::OnShow() {
  SoundManager::PlayUISound(SoundManager::UI::Open);
  VyrWindow::OnShow();
}

void GuildWarRewardWindow::Init(const MsgStruct::RESULT_GUILD_WAR_REWARD& result) {
  node().Show();
  // Boxes are added one by one below, so those of an earlier claim must go first.
  DestroyBoxList();
  std::vector<std::string> names;
  for (int16_t tileID : result.rewardTileIDList) {
    const GuildWarTileAttribute* tile = GlobalData::instance->GuildWarTileAttributeMap(tileID);
    // A tile id without a record in the table is skipped, in the boxes and in the chat line alike.
    if (!tile) continue;
    FillRewardBox(boxList.Add(), *tile);
    names.push_back(GlobalMethod::GetRewardName(tile->rewardType, tile->rewardID, tile->rewardCount));
  }
  ServerMessage::chatLinePosted.Raise(Localization("Message/GetItem", fmt::to_string(fmt::join(names, ", "))),
                                      Definition::ChatType::System);
}

void GuildWarRewardWindow::MessageClose() {
  node().Hide();
  DestroyBoxList();
  // The button goes when the player closes the result, not when it arrives.
  GuildWarWindow::instance->HideBtnReward();
}
