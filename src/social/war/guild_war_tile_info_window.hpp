// One tile of the guild war: its reward, its defenders, the guilds' scores on it and its latest battles.
#pragma once

#include "base/ordered_map.hpp"
#include "engine/ui/label.hpp"
#include "social/war/guild_war_tile.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"

struct MonsterSpawnListAttribute;

class GuildWarTileInfoWindow : public VyrWindow {
 public:
  // The values index `tabBtn`, so their order must match the order of the tab buttons.
  enum class Mode { Enemy, Rank, Log };
  VYR_COMPONENT(GuildWarTileInfoWindow, VyrWindow, tabBtn, MessageEnemy, MessageTopGuild, MessageRecentLog,
                MessageStart);
  // Set by `GuildWarWindow::SetInstance`. A click on a tile goes through it, so the map window
  // must have attached first.
  static inline Ref<GuildWarTileInfoWindow> instance;

  void Init(const GuildWarTileDetailInfo& detail);
  // Needs a tile: it dereferences `guildWarTileAttribute` without a check.
  void RefreshInfo();
  void ResultGuildWarTileInfo(int16_t flagID, const std::string& guildName);
  void MessageStart();
  void MessageClose() override;

  void ActiveTab(Mode mode);
  void DestroyBoxList();
  void MessageEnemy();
  void ShowMonsterInfo();
  void MessageTopGuild();
  void ResultGuildWarRank(const OrderedMap<int64_t, MsgStruct::GuildWarGuild>& scores);
  void MessageRecentLog();
  void ResultGuildWarLog(const std::vector<MsgStruct::GuildWarUser>& battles);

  // Null until `Init` first finds a row, and kept after the window closes.
  const GuildWarTileAttribute* guildWarTileAttribute = nullptr;
  // A copy, so it outlasts the map's own list, which is rebuilt with each answer from the server.
  GuildWarTileDetailInfo guildWarTileInfo;

 private:
  void OnAttach() override;
  void OnShow() override;

  void OpenTab(Mode mode);
  // Returns the box so that `ShowMonsterInfo` can move the last boss to the top.
  Node& AddEnemyBox(const MonsterSpawnListAttribute& spawn);

  Child<Label> title{this, "Title"};
  Child<Image> tileImage{this, "TileImage"};
  Child<Label> tileExplain{this, "TileExplain"};
  Child<Image> rewardIcon{this, "RewardIcon"};
  Child<Label> rewardCount{this, "RewardCount"};
  Child<Label> playCount{this, "PlayCount"};
  Child<Label> entryCondition{this, "EntryCondition"};
  Child<Image> topGuildFlagIcon{this, "TopGuildFlagIcon"};
  Child<Label> topGuildName{this, "TopGuildName"};
  Child<> btnStart{this, "BtnStart"};
  // The three lists share one parent, so `OpenTab` empties them all before a tab is filled.
  RowList<> enemyBoxes{this, "BoxList/EnemyBox"};
  RowList<> rankBoxes{this, "BoxList/RankBox"};
  RowList<> logBoxes{this, "BoxList/LogBox"};
  std::array<Ref<Node>, 3> tabBtn;  // by `Mode`
};
