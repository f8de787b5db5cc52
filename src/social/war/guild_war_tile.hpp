// One cell of the guild war's map: a tile of land, or a blank that keeps the columns in line.
#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "wire/records/guild_war.hpp"

struct GuildWarTileAttribute;

struct GuildWarTileDetailInfo : MsgStruct::GuildWarTileInfo {
  bool isEnd = false;  // no land covers its lower edge
};

class GuildWarTile : public Component {
 public:
  VYR_COMPONENT(GuildWarTile, Component, OnClick);

  // A cell that is never given a tile stays blank and deaf.
  void InitTile(const GuildWarTileDetailInfo& detail);
  // The holder's flag and the reward, as the map's switches say.
  void RefreshInfo();
  void SetEnd(bool isExposed, const Sprite& edge);
  void OnClick();

  GuildWarTileDetailInfo guildWarTileInfo;
  const GuildWarTileAttribute* guildWarTileAttribute = nullptr;
  bool isEnd = false;

 private:
  Child<Button> button{this, ""};
  Child<Image> tileIcon{this, "TileImage"};
  Child<Image> flagImage{this, "FlagImage"};
  Child<Image> rewardImage{this, "RewardImage"};
  Child<Image> endImage{this, "EndImage"};
};
