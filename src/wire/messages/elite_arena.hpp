// The elite arena, where the server picks the opponent.
#pragma once

#include "wire/message.hpp"
#include "wire/records/arena.hpp"
#include "wire/records/data_struct.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/system_time.hpp"

namespace MsgStruct {

// Has no body, so it needs no WIRE_FIELDS; the Protocol value alone says what is wanted.
struct REQUEST_ELITE_ARENA_INFO : Request<REQUEST_ELITE_ARENA_INFO, Protocol::REQUEST_ELITE_ARENA_INFO> {};

struct RESULT_ELITE_ARENA_INFO : Result<RESULT_ELITE_ARENA_INFO, Protocol::RESULT_ELITE_ARENA_INFO> {
  EliteArenaInfo eliteArenaInfo;
  // 64 bits wide, while myRank in the reward list messages is an int32_t. Passing the rank on to
  // REQUEST_ELITE_ARENA_REWARD_LIST therefore narrows it, which fits up to 2147483647.
  int64_t myRank = 0;
  int64_t allUserCount = 0;
  SYSTEMTIME endTime;

  WIRE_FIELDS(eliteArenaInfo, myRank, allUserCount, endTime)
};

struct REQUEST_CHANGE_ELITE_ARENA_DECK
    : Request<REQUEST_CHANGE_ELITE_ARENA_DECK, Protocol::REQUEST_CHANGE_ELITE_ARENA_DECK> {
  WireList<int64_t> arenaDeckUids;
  WIRE_FIELDS(arenaDeckUids)
};

// Brings a deck along with isSuccess, so the receiver can compare it with the list it asked for.
struct RESULT_CHANGE_ELITE_ARENA_DECK
    : Result<RESULT_CHANGE_ELITE_ARENA_DECK, Protocol::RESULT_CHANGE_ELITE_ARENA_DECK> {
  bool isSuccess = false;
  WireList<int64_t> arenaDeckUids;
  WIRE_FIELDS(isSuccess, arenaDeckUids)
};

// The request is empty and takes the short limit, while its answer holds a list and keeps the
// base's default.
struct REQUEST_ELITE_ARENA_RANK_LIST
    : Request<REQUEST_ELITE_ARENA_RANK_LIST, Protocol::REQUEST_ELITE_ARENA_RANK_LIST, shortMsgMaxLength> {};

struct RESULT_ELITE_ARENA_RANK_LIST : Result<RESULT_ELITE_ARENA_RANK_LIST, Protocol::RESULT_ELITE_ARENA_RANK_LIST> {
  WireList<DataStruct::ArenaRankInfo> rankUserList;
  WIRE_FIELDS(rankUserList)
};

struct REQUEST_ENTER_ELITE_ARENA : Request<REQUEST_ENTER_ELITE_ARENA, Protocol::REQUEST_ENTER_ELITE_ARENA> {};

struct RESULT_ENTER_ELITE_ARENA : Result<RESULT_ENTER_ELITE_ARENA, Protocol::RESULT_ENTER_ELITE_ARENA> {
  // Starts as false, so an answer that nobody filled in counts as a failure. Check it before using
  // the opponent in eliteArenaUserInfo.
  bool isSuccess = false;
  WireText errorMessage;
  int32_t Stamina = 0;
  EliteArenaUserInfo eliteArenaUserInfo;

  WIRE_FIELDS(isSuccess, errorMessage, Stamina, eliteArenaUserInfo)
};

// Names the opponent again, by uid and with its EliteArenaInfo, so the message says by itself
// which fight has ended.
struct REQUEST_END_ELITE_ARENA : Request<REQUEST_END_ELITE_ARENA, Protocol::REQUEST_END_ELITE_ARENA> {
  // An int32_t here but a bool in the answer. Converting it makes every value but 0 true, so 2
  // would also count as a win.
  int32_t isWin = 0;
  EliteArenaInfo defenderArenaInfo;
  int64_t defenderUid = 0;
  WIRE_FIELDS(isWin, defenderArenaInfo, defenderUid)
};

struct RESULT_END_ELITE_ARENA : Result<RESULT_END_ELITE_ARENA, Protocol::RESULT_END_ELITE_ARENA> {
  bool isWin = false;
  int32_t getScore = 0;
  EliteArenaInfo arenaInfo;
  // Two rewards of the same type follow each other; swapping them compiles without a warning.
  ItemInfo thisTimeRewardItemInfo;
  ItemInfo finalRewardItemInfo;

  WIRE_FIELDS(isWin, getScore, arenaInfo, thisTimeRewardItemInfo, finalRewardItemInfo)
};

// Built on Push, not on Request or Result, and has no body: its arrival is the whole message.
struct SEND_ELITE_ARENA_SEASON_RESET : Push<SEND_ELITE_ARENA_SEASON_RESET, Protocol::SEND_ELITE_ARENA_SEASON_RESET> {};

struct REQUEST_ELITE_ARENA_BATTLE_LOG
    : Request<REQUEST_ELITE_ARENA_BATTLE_LOG, Protocol::REQUEST_ELITE_ARENA_BATTLE_LOG, shortMsgMaxLength> {};

struct RESULT_ELITE_ARENA_BATTLE_LOG : Result<RESULT_ELITE_ARENA_BATTLE_LOG, Protocol::RESULT_ELITE_ARENA_BATTLE_LOG> {
  WireList<VsUserInfo> latestBattleInfoList;
  WIRE_FIELDS(latestBattleInfoList)
};

struct REQUEST_ELITE_ARENA_REWARD_LIST
    : Request<REQUEST_ELITE_ARENA_REWARD_LIST, Protocol::REQUEST_ELITE_ARENA_REWARD_LIST, shortMsgMaxLength> {
  int32_t myRank = 0;
  WIRE_FIELDS(myRank)
};

// Returns myRank beside the rewards, so the list can be matched with the rank it was asked for.
struct RESULT_ELITE_ARENA_REWARD_LIST
    : Result<RESULT_ELITE_ARENA_REWARD_LIST, Protocol::RESULT_ELITE_ARENA_REWARD_LIST> {
  int32_t myRank = 0;
  WireList<ArenaRewardInfo> arenaRewardInfoList;
  WIRE_FIELDS(myRank, arenaRewardInfoList)
};

}  // namespace MsgStruct
