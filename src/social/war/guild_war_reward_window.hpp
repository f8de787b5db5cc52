// What a claim of the guild war's rewards has paid, tile by tile.
#pragma once

#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/messages/guild_war.hpp"

class GuildWarRewardWindow : public VyrWindow {
 public:
  VYR_COMPONENT(GuildWarRewardWindow, VyrWindow);
  static inline Ref<GuildWarRewardWindow> instance;

  // Also names the rewards in the chat.
  void Init(const MsgStruct::RESULT_GUILD_WAR_REWARD& result);
  void DestroyBoxList() { boxList.Clear(); }
  void MessageClose() override;

 private:
  void OnShow() override;

  RowList<> boxList{this, "BoxList/RewardBox"};
};
