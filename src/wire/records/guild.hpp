// Guilds, their members and their dungeons.
#pragma once

#include "wire/definition/shops.hpp"
#include "wire/definition/social.hpp"
#include "wire/records/system_time.hpp"
#include "wire/values.hpp"

namespace MsgStruct {

struct GuildInfo {
  // All 64 bits of the id. GuildWarGuild keeps the low 16, so the two must not be compared as they
  // are: 65537 here is 1 there.
  int64_t uid = 0;
  int32_t point = 0;
  WireText nickname;  // the name of the guild
  WireText introduce;
  WireText flagCode;
  Definition::GuildJoinType joinType{};
  int32_t joinValue = 0;  // the level asked for under TeamLevel
  int32_t memberCount = 0;
  int16_t flagID = 0;

  WIRE_FIELDS(uid, point, nickname, introduce, flagCode, joinType, joinValue, memberCount, flagID)
};

// The player's own membership.
struct GuildUserInfo {
  int64_t guildUID = 0;  // 0 without a guild
  int32_t point = 0;
  Definition::GuildMemberPermission guildMemberPermission{};
  WIRE_FIELDS(guildUID, point, guildMemberPermission)
};

struct GuildUserDetailInfo {
  int64_t userUID = 0;
  WireText nickName;
  WireText emblem;
  int32_t userLevel = 0;
  int32_t point = 0;
  Definition::GuildMemberPermission permission{};

  WIRE_FIELDS(userUID, nickName, emblem, userLevel, point, permission)
};

// GuildUserDetailInfo with lastGamePlayTimeSpan added at the end. The first six fields agree in
// type and order, but neither type derives from the other, so a change to one does not reach the
// other.
struct GuildUserDetailInfo2 {
  int64_t userUID = 0;
  WireText nickName;
  WireText emblem;
  int32_t userLevel = 0;
  int32_t point = 0;
  Definition::GuildMemberPermission permission{};
  int32_t lastGamePlayTimeSpan = 0;

  WIRE_FIELDS(userUID, nickName, emblem, userLevel, point, permission, lastGamePlayTimeSpan)
};

struct GuildDungeonInfo {
  int32_t mapID = 0;
  int32_t point = 0;
  WIRE_FIELDS(mapID, point)
};

struct GuildDungeonIconInfo {
  int32_t id = 0;
  WireText winnerPlagName;
  WireText winnerGuildName;
  WIRE_FIELDS(id, winnerPlagName, winnerGuildName)
};

// Serves both as myRank and as a line of worldRankList. It has no field for the place itself.
struct GuildDungeonRankInfo {
  int64_t guildUID = 0;
  WireText flagName;
  WireText guildName;
  int32_t point = 0;

  WIRE_FIELDS(guildUID, flagName, guildName, point)
};

struct GuildDungeonDetailInfo {
  int32_t mapID = 0;
  Definition::RewardType rewardType{};
  int32_t rewardID = 0;
  int32_t rewardCount = 0;
  // If never set it converts to a moment in 1900, so a countdown to it is already over.
  SYSTEMTIME endTime;
  GuildDungeonRankInfo myRank;
  // Absent until assigned, which reads as empty but is told apart on the wire.
  WireList<GuildDungeonRankInfo> worldRankList;

  WIRE_FIELDS(mapID, rewardType, rewardID, rewardCount, endTime, myRank, worldRankList)
};

}  // namespace MsgStruct
