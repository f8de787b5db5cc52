// A guild that the player may try to join.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/dialogs/query_type.hpp"
#include "wire/records/guild.hpp"

class GuildListItem : public Component {
 public:
  VYR_COMPONENT(GuildListItem, Component, MessageSelect);

  void Init(const MsgStruct::GuildInfo& guild);
  // Asks whether to join or apply, or says why the player cannot.
  void MessageSelect();
  void JoinGuildCB(QueryType queryType) const;
  void BoxDestory() { node().Destroy(); }

  MsgStruct::GuildInfo guildInfo;

 private:
  void AskToJoin(const char* question);

  Child<Label> nameText{this, "NameText"};
  Child<Label> introduceText{this, "IntroduceText"};
  Child<Label> flagText{this, "FlagText"};
  Child<Label> typeOfJoinText{this, "TypeOfJoinText"};
  Child<Image> flagImage{this, "FlagImage"};
};
