// The guild war. Its answers are built on the request base, so reading one draws an id.
#pragma once

#include "wire/message.hpp"
#include "wire/records/guild_war.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/system_time.hpp"

namespace MsgStruct {

// Takes no arguments, since the answer covers the tiles in one map.
struct REQUEST_GUILD_WAR_TILE_LIST : Request<REQUEST_GUILD_WAR_TILE_LIST, Protocol::REQUEST_GUILD_WAR_TILE_LIST> {};

struct RESULT_GUILD_WAR_TILE_LIST : Request<RESULT_GUILD_WAR_TILE_LIST, Protocol::RESULT_GUILD_WAR_TILE_LIST> {
  // Keyed by int16_t, the same width as tileUID in the tile info, rank and log requests, so a key
  // can be passed on to them unchanged.
  WireMap<int16_t, GuildWarTileInfo> guildWarTileInfoMap;
  SYSTEMTIME endTime;
  WIRE_FIELDS(guildWarTileInfoMap, endTime)
};

struct REQUEST_GUILD_WAR_TILE_INFO : Request<REQUEST_GUILD_WAR_TILE_INFO, Protocol::REQUEST_GUILD_WAR_TILE_INFO> {
  int16_t tileUID = 0;
  WIRE_FIELDS(tileUID)
};

struct RESULT_GUILD_WAR_TILE_INFO : Request<RESULT_GUILD_WAR_TILE_INFO, Protocol::RESULT_GUILD_WAR_TILE_INFO> {
  WireText topGuildName;
  int16_t topGuildFlagID = 0;
  WIRE_FIELDS(topGuildName, topGuildFlagID)
};

struct REQUEST_ENTER_GUILD_WAR : Request<REQUEST_ENTER_GUILD_WAR, Protocol::REQUEST_ENTER_GUILD_WAR> {
  // An int32_t here and in the answer, but an int16_t in the requests for tile info, rank and log.
  // Going from here to those narrows the value: 32767 still fits, 32768 does not.
  int32_t tileUID = 0;
  WIRE_FIELDS(tileUID)
};

struct RESULT_ENTER_GUILD_WAR : Request<RESULT_ENTER_GUILD_WAR, Protocol::RESULT_ENTER_GUILD_WAR> {
  int32_t tileUID = 0;
  // Not the same as tileUID beside it. Both are int32_t, so the compiler does not catch a mix-up.
  int32_t tileID = 0;
  int32_t playCount = 0;
  WIRE_FIELDS(tileUID, tileID, playCount)
};

// Holds only the outcome and the kills. It names no tile, unlike the report of a guild dungeon
// run, so it has a meaning only together with the entry before it.
struct REQUEST_END_GUILD_WAR : Request<REQUEST_END_GUILD_WAR, Protocol::REQUEST_END_GUILD_WAR> {
  bool isWin = false;
  int32_t killCount = 0;
  WIRE_FIELDS(isWin, killCount)
};

struct RESULT_END_GUILD_WAR : Request<RESULT_END_GUILD_WAR, Protocol::RESULT_END_GUILD_WAR> {
  bool isWin = false;
  int32_t killCount = 0;
  ItemInfo thisTimeRewardItemInfo;
  ItemInfo finalRewardItemInfo;

  WIRE_FIELDS(isWin, killCount, thisTimeRewardItemInfo, finalRewardItemInfo)
};

struct REQUEST_GUILD_WAR_RANK : Request<REQUEST_GUILD_WAR_RANK, Protocol::REQUEST_GUILD_WAR_RANK> {
  int16_t tileUID = 0;
  WIRE_FIELDS(tileUID)
};

struct RESULT_GUILD_WAR_RANK : Request<RESULT_GUILD_WAR_RANK, Protocol::RESULT_GUILD_WAR_RANK> {
  // Keyed by int64_t, not by a tile as in the tile list. The answer does not repeat the tileUID it
  // was asked for.
  WireMap<int64_t, GuildWarGuild> tileGuildScoreMap;
  WIRE_FIELDS(tileGuildScoreMap)
};

struct REQUEST_GUILD_WAR_LOG : Request<REQUEST_GUILD_WAR_LOG, Protocol::REQUEST_GUILD_WAR_LOG> {
  int16_t tileUID = 0;
  WIRE_FIELDS(tileUID)
};

struct RESULT_GUILD_WAR_LOG : Request<RESULT_GUILD_WAR_LOG, Protocol::RESULT_GUILD_WAR_LOG> {
  WireList<GuildWarUser> tileBattleLogList;
  WIRE_FIELDS(tileBattleLogList)
};

struct REQUEST_GUILD_WAR_INFO : Request<REQUEST_GUILD_WAR_INFO, Protocol::REQUEST_GUILD_WAR_INFO> {};

struct RESULT_GUILD_WAR_INFO : Request<RESULT_GUILD_WAR_INFO, Protocol::RESULT_GUILD_WAR_INFO> {
  int32_t playCount = 0;
  bool availableReward = false;
  WIRE_FIELDS(playCount, availableReward)
};

struct REQUEST_GUILD_WAR_REWARD : Request<REQUEST_GUILD_WAR_REWARD, Protocol::REQUEST_GUILD_WAR_REWARD> {};

// One answer for all that was earned: the tiles, four balances, and separate lists for items and
// runes, which have different record types.
struct RESULT_GUILD_WAR_REWARD : Request<RESULT_GUILD_WAR_REWARD, Protocol::RESULT_GUILD_WAR_REWARD> {
  // Set to wireEmpty on purpose, while the two lists below start in WireList's default state. Keep
  // this initializer, or a new message may start out with a different value.
  WireList<int16_t> rewardTileIDList = wireEmpty;
  int32_t remainGold = 0;
  int32_t remainCrystal = 0;
  int32_t remainStamina = 0;
  int32_t remainMedal = 0;
  WireList<ItemInfo> finalItemInfoList;
  WireList<RuneInfo> finalRuneInfoList;

  WIRE_FIELDS(rewardTileIDList, remainGold, remainCrystal, remainStamina, remainMedal, finalItemInfoList,
              finalRuneInfoList)
};

}  // namespace MsgStruct
