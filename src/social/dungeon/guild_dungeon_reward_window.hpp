// What each of a guild dungeon's ten best guilds wins.
#pragma once

#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/messages/guild_dungeon.hpp"

class GuildDungeonRewardWindow : public PopupWindow {
 public:
  VYR_COMPONENT(GuildDungeonRewardWindow, PopupWindow);

  void Init(const MsgStruct::RESULT_GUILD_DUNGEON_INFO& guildDungeonInfo);

 private:
  void OnHide() override;

  RowList<> rewardBoxList{this, "RewardBox"};
};
