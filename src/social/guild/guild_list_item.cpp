/*
 * Shows one guild as a row and handles the wish to join it. A click is checked against the row's
 * copy of the guild and the player's level, and ends in a refusal with its reason or in a
 * question; only a Yes to that sends the request.
 */
#include "social/guild/guild_list_item.hpp"

#include "content/tables/global_data.hpp"
#include "net/requests/guild.hpp"
#include "net/server_message.hpp"
#include "social/guild/flags.hpp"
#include "social/guild/guild_window.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"

namespace {

void Refuse(const std::string& reason) { ConfirmBox::Notify(Localization("ConfirmBox/GuildNotJoin") + "\n" + reason); }

}  // namespace

void GuildListItem::Init(const MsgStruct::GuildInfo& guild) {
  guildInfo = guild;
  nameText->SetText(Format("{0}({1})", guild.nickname, guild.memberCount));
  introduceText->SetText(guild.introduce);
  typeOfJoinText->SetText(GlobalMethod::TypeOfJoinToString(guild.joinType, guild.joinValue));
  // The second lookup needs no test for null, because DrawFlag is true only if the table has this
  // id.
  if (DrawFlag(*flagImage, guild.flagID)) flagText->SetText(GlobalData::instance->FlagAttributeMap(guild.flagID)->name);
}

void GuildListItem::MessageSelect() {
  using enum Definition::GuildJoinType;
  // Checked before the join rule, so a full guild that is also invite-only is refused as full.
  if (guildInfo.memberCount >= GuildWindow::MaxMemberCount()) {
    return Refuse(Localization("ConfirmBox/GuildNotJoinMaxMember"));
  }
  // With level 20 required, 20 is enough and 19 is refused.
  if (guildInfo.joinType == TeamLevel && ServerMessage::instance->clientInfo.accountLevel < guildInfo.joinValue) {
    return Refuse(Localization("ConfirmBox/GuildNotJoinTeamLevel", guildInfo.joinValue));
  }
  switch (guildInfo.joinType) {
    case Auto:
    case TeamLevel: return AskToJoin("ConfirmBox/GuildAutoJoin");
    case Admission: return AskToJoin("ConfirmBox/GuildRequestJoin");
    case Invite: return Refuse(Localization("ConfirmBox/GuildNotJoinInviteOnly", guildInfo.nickname));
  }
}

void GuildListItem::AskToJoin(const char* question) {
  // The row may be destroyed while the question is open, so the answer counts only if the
  // reference still holds.
  const AnswerFn answered = [self = Ref<GuildListItem>(this)](QueryType answer) {
    if (self) self->JoinGuildCB(answer);
  };
  ConfirmBox::Ask(Localization(question, guildInfo.nickname), answered);
}

void GuildListItem::JoinGuildCB(QueryType queryType) const {
  if (queryType == QueryType::Yes) ServerMessage::RequestGuildJoin(guildInfo, false);
}
