// The vocabulary of chat, mail and guilds.
#pragma once

#include "base/enum.hpp"

namespace Definition {

// The explicit values leave gaps: GuildChat is 3, UserHeroGet 11, UserHeroAwake2 13 and All 100.
// New names can take 4 to 10 without moving the others.
VYR_ENUM(ChatType, int32_t, UserChat, Notice, System, GuildChat, UserHeroGet = 11, UserHeroAwake1, UserHeroAwake2,
         All = 100)
VYR_ENUM(MailType, int32_t, None, Operator, ArenaAdmin, EliteArenaAdmin, Guild, User, PeriodLimitedMail = 100)
VYR_ENUM(GuildMemberPermission, int32_t, UnJoin, WatingForJoin, Normal, SubGuildMaster, GuildMaster)
VYR_ENUM(GuildJoinType, int32_t, Auto, TeamLevel, Admission, Invite)
VYR_ENUM(ChangePermissionType, int32_t, AllowJoin, RefuseJoin, ChangeSubGuildMaster, ChangeNormal, ChangeMaster, UnJoin,
         KickOff, Invite)

inline constexpr int GUILD_INTRO_MAX_LENGTH = 512;
inline constexpr int MAX_MAIL_CONTENTS_SIZE = 512;
// A text of 256 UTF-16 units takes 2 + 257 * 2 = 516 bytes with its count and zero.
inline constexpr int MAX_CHATTING_MSG_LENGTH = 256;

}  // namespace Definition
