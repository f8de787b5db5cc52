// The guild war's map of hexagonal tiles, and the claim of what the guild's tiles have earned.
#pragma once

#include "base/date_time.hpp"
#include "engine/ui/rect.hpp"
#include "social/war/guild_war_reward_window.hpp"
#include "social/war/guild_war_tile_info_window.hpp"

class GuildWarWindow : public PopupWindow {
 public:
  using GuildWarTileDetailInfo = ::GuildWarTileDetailInfo;
  using Tiles = OrderedMap<int16_t, MsgStruct::GuildWarTileInfo>;
  VYR_COMPONENT(GuildWarWindow, PopupWindow, MessageFlagToggle, MessageRewardToggle, MessageReward);
  static inline Ref<GuildWarWindow> instance;
  static constexpr std::string_view ROW_ADDRESS = "ItemListView/ItemListTr/Row";

  // Also registers the two windows that open over the map.
  void SetInstance();
  void Init();
  // Back to the choice of modes.
  void MessageClose() override;

  // Takes the tiles row by row, and from left to right.
  void ResultGuildWarTileList(const Tiles& tiles, const MsgStruct::SYSTEMTIME& endTime);
  static bool IsEndTile(const MsgStruct::GuildWarTileInfo& tile, const Tiles& tiles);
  void RefreshGuildWarTileList() { Restart(layout, LayoutCo()); }
  void MakeTile(const GuildWarTileDetailInfo& detail);
  void MakeBlank(int positionY, int positionX);
  void RefreshAllTile();
  void DestroyTileList() { tileList.Clear(); }

  void MessageFlagToggle();
  void MessageRewardToggle();

  void MessageReward();
  void ResultGuildWarReward(const MsgStruct::RESULT_GUILD_WAR_REWARD& result);
  void HideBtnReward();

  bool showFlagToggle = false;
  bool showRewardToggle = false;
  RowList<GuildWarTile> tileList{this, "GuildWarTile"};
  std::vector<GuildWarTileDetailInfo> guildWarTileDetailInfoList;

 private:
  void OnAttach() override;

  void ShowToggles();
  void Flip(bool& toggle, const char* key);
  void FitMap();
  // Made on first use.
  Ref<Node> RowAt(int positionY);
  Routine RefreshMapCo();
  Routine CountdownCo(DateTime endTime);
  Routine LayoutCo();

  Child<Rect> map{this, "ItemListView/ItemListTr"};
  Child<Rect> rowGo{this, "ItemListView/ItemListTr/Row"};
  Child<> btnFlagToggle{this, "BtnFlagToggle"};
  Child<> btnRewardToggle{this, "BtnRewardToggle"};
  Child<> btnReward{this, "BtnReward"};
  Child<Label> endTimeText{this, "EndTimeText"};
  Child<GuildWarTileInfoWindow> tileInfoWindow{this, "GuildWarTileInfoWindow"};
  Child<GuildWarRewardWindow> rewardWindow{this, "GuildWarRewardWindow"};
  RoutineHandle mapRefresh, countdown, layout;
};
