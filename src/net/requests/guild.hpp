// Founding, finding, joining and running a guild.
#pragma once

#include "base/signal.hpp"
#include "wire/definition/social.hpp"
#include "wire/records/guild.hpp"

namespace ServerMessage {

void RequestGuildCreate(const std::string& guildName, const std::string& guildIntroduce, int16_t flagID);
// The result (0 founded, -1 the name is taken), for the guild list window to show.
inline Signal<int32_t> guildCreated;

void RequestGuildInfo();
// The player's guild, as now stored. A guild information window that is shown draws it.
inline Signal<const MsgStruct::GuildInfo&> guildInfoReceived;

void RequestGuildRecommend();
inline Signal<const std::vector<MsgStruct::GuildInfo>&> guildsRecommended;
void SearchGuild(const std::string& nameOrID);
inline Signal<const std::vector<MsgStruct::GuildInfo>&> guildsFound;

void RequestGuildMemberList();
inline Signal<const std::vector<MsgStruct::GuildUserDetailInfo2>&> guildMembersReceived;
void SearchGuildUser(const std::string& nameOrID);
inline Signal<const std::vector<MsgStruct::GuildUserDetailInfo2>&> guildUsersFound;

void RequestGuildJoin(const MsgStruct::GuildInfo& guildInfo, bool isInvited);
// The player has confirmed the news of joining or applying. On the first signal the guild list window closes, and on
// the second the guild information window opens.
inline Signal<> guildSearchOver;
inline Signal<> guildJoined;

void RequestGuildPermission(int64_t targetUserUID, const std::string& targetUserNickname,
                            Definition::ChangePermissionType changePermissionType,
                            Definition::GuildMemberPermission targetPermission);
// The player has dismissed the news of a change of rank; the information window shows its member tab afresh.
inline Signal<> guildMembersChanged;
// The player has dismissed the news of leaving, or has been put out of the guild or its waiting list: the information
// window closes, and the chat shows all channels.
inline Signal<> guildLeft;
// Another has changed the player's rank within the guild.
inline Signal<> guildRankChanged;
// For a change of membership that another has made.
void ApplyGuildPermission(const MsgStruct::GuildUserInfo& membership);

void RequestGuildInvite(int64_t targetUserUID);

void RequestGuildEditInfo(int16_t flagID, const std::string& guildName, const std::string& introduce,
                          Definition::GuildJoinType joinType, int32_t joinValue);
// The player has dismissed the good news: the information tab shows afresh, and the edit window closes.
inline Signal<> guildEdited;
// The edit window enables its button again.
inline Signal<> guildEditRefused;

}  // namespace ServerMessage
