/*
 * Gives every share of the dungeon's prize a box of its own, numbered by rank, and clears the
 * boxes when the popup hides.
 */
#include "social/dungeon/guild_dungeon_reward_window.hpp"

#include "base/format.hpp"
#include "content/tables/dungeon_shares.hpp"
#include "engine/ui/label.hpp"
#include "ui/widgets/reward_boxes.hpp"

void GuildDungeonRewardWindow::Init(const MsgStruct::RESULT_GUILD_DUNGEON_INFO& guildDungeonInfo) {
  node().Show();
  int rank = 0;
  rewardBoxList.Fill(GuildDungeonShares(guildDungeonInfo.rewardCount), [&](const Node& box, int share) {
    // The counter rises before it is read, so the first share is 1.
    box.Find<Label>("Title")->SetText(ToText(++rank));
    box.Find<IconBox>("IconBox")->Init(guildDungeonInfo.rewardType, share, guildDungeonInfo.rewardID);
  });
}

void GuildDungeonRewardWindow::OnHide() {
  PopupWindow::OnHide();
  rewardBoxList.Clear();
}
