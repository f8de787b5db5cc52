// The guild dungeons' castles on the world map.
#pragma once

#include "engine/ui/label.hpp"
#include "wire/records/guild.hpp"

class GuildDungeonIcon : public Component {
 public:
  VYR_COMPONENT(GuildDungeonIcon, Component, dungeonID, MessageClick);

  void Init(const MsgStruct::GuildDungeonIconInfo& info);
  void MessageClick();

  int dungeonID = 0;

 private:
  Child<Label> flagNameText{this, "FlagNameText"};
  Child<Label> castleNameText{this, "CastleNameText"};
};

// Whenever the map opens, shows the castles of the dungeons that the server lists.
class GuildDungeonIconList : public Component {
 public:
  VYR_COMPONENT(GuildDungeonIconList, Component);

  void RefreshGuildDungeonIconList();
  void ResultGuildDungeonIconList(const std::vector<MsgStruct::GuildDungeonIconInfo>& dungeons);

 private:
  void OnAttach() override;
};
