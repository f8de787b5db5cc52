// The list, details and runs of guild dungeons.
#pragma once

#include "base/date_time.hpp"
#include "wire/definition/modes.hpp"
#include "wire/definition/shops.hpp"
#include "wire/message.hpp"
#include "wire/records/guild.hpp"
#include "wire/records/heroes.hpp"

namespace MsgStruct {

// Asks without a body for the icons of the dungeons; the details of one dungeon take a second
// request with its dungeonID.
struct REQUEST_GUILD_DUNGEON_LIST : Request<REQUEST_GUILD_DUNGEON_LIST, Protocol::REQUEST_GUILD_DUNGEON_LIST> {};

struct RESULT_GUILD_DUNGEON_LIST : Result<RESULT_GUILD_DUNGEON_LIST, Protocol::RESULT_GUILD_DUNGEON_LIST> {
  WireList<GuildDungeonIconInfo> guildDungeonInfoList;
  WIRE_FIELDS(guildDungeonInfoList)
};

struct REQUEST_GUILD_DUNGEON_INFO : Request<REQUEST_GUILD_DUNGEON_INFO, Protocol::REQUEST_GUILD_DUNGEON_INFO> {
  int32_t dungeonID = 0;
  WIRE_FIELDS(dungeonID)
};

// Tells the mapID but does not repeat the dungeonID. The caller has to remember which dungeon it
// asked about.
struct RESULT_GUILD_DUNGEON_INFO : Result<RESULT_GUILD_DUNGEON_INFO, Protocol::RESULT_GUILD_DUNGEON_INFO> {
  int32_t mapID = 0;
  Definition::RewardType rewardType{};
  int32_t rewardID = 0;
  int32_t rewardCount = 0;
  // Both times are DateTime, whereas the elite arena and the guild war use SYSTEMTIME for their
  // endTime.
  DateTime endTime;
  DateTime lastPlayTime;
  int32_t myGuildDPoint = 0;
  WireList<GuildDungeonRankInfo> worldRankList;

  WIRE_FIELDS(mapID, rewardType, rewardID, rewardCount, endTime, lastPlayTime, myGuildDPoint, worldRankList)
};

struct REQUEST_GUILD_DUNGEON_ENTER : Request<REQUEST_GUILD_DUNGEON_ENTER, Protocol::REQUEST_GUILD_DUNGEON_ENTER> {
  int32_t dungeonID = 0;
  Definition::Difficulty difficulty{};
  WIRE_FIELDS(dungeonID, difficulty)
};

// Again gives a mapID and no dungeonID. Keep the one sent on entering, since
// REQUEST_GUILD_DUNGEON_RESULT needs it at the end of the run.
struct RESULT_GUILD_DUNGEON_ENTER : Result<RESULT_GUILD_DUNGEON_ENTER, Protocol::RESULT_GUILD_DUNGEON_ENTER> {
  int32_t mapID = 0;
  Definition::Difficulty difficulty{};
  WIRE_FIELDS(mapID, difficulty)
};

// Repeats dungeonID and difficulty, so the report stands without the message that opened the run.
struct REQUEST_GUILD_DUNGEON_RESULT : Request<REQUEST_GUILD_DUNGEON_RESULT, Protocol::REQUEST_GUILD_DUNGEON_RESULT> {
  int32_t killCount = 0;
  int32_t dungeonID = 0;
  Definition::Difficulty difficulty{};
  bool isWin = false;

  WIRE_FIELDS(killCount, dungeonID, difficulty, isWin)
};

// killCount and isWin come in the opposite order to the request, so copy them by name.
struct RESULT_GUILD_DUNGEON_RESULT : Result<RESULT_GUILD_DUNGEON_RESULT, Protocol::RESULT_GUILD_DUNGEON_RESULT> {
  bool isWin = false;
  int32_t killCount = 0;
  Definition::Difficulty difficulty{};
  ItemInfo thisTimeRewardItemInfo;
  ItemInfo finalRewardItemInfo;

  WIRE_FIELDS(isWin, killCount, difficulty, thisTimeRewardItemInfo, finalRewardItemInfo)
};

}  // namespace MsgStruct
