// The arena, where the player picks an opponent.
#pragma once

#include "wire/message.hpp"
#include "wire/records/arena.hpp"
#include "wire/records/data_struct.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/system_time.hpp"

namespace MsgStruct {

// A push answers no request, so its packetUniqueID stays 0 unless the sender sets it. As in each
// message here, WIRE_FIELDS sets the order on the wire, and both ends have to agree on it.
struct SEND_ARENA_INFO : Push<SEND_ARENA_INFO, Protocol::SEND_ARENA_INFO> {
  ArenaInfo arenaInfo;
  int64_t myRank = 0;
  int64_t allUserCount = 0;
  WIRE_FIELDS(arenaInfo, myRank, allUserCount)
};

// Names no fields, so it inherits the empty WIRE_FIELDS() of Message and its frame is the 12 bytes
// of the head.
struct REQUEST_ARENA_INFO : Request<REQUEST_ARENA_INFO, Protocol::REQUEST_ARENA_INFO> {};

struct RESULT_ARENA_INFO : Result<RESULT_ARENA_INFO, Protocol::RESULT_ARENA_INFO> {
  ArenaInfo arenaInfo;
  int64_t myRank = 0;
  int64_t allUserCount = 0;
  SYSTEMTIME endTime;
  int32_t arenaSumChargePrice = 0;
  WireList<ArenaUserInfo> arenaUserList;
  int32_t arenaStaminaRefreshTime = 0;  // minutes a point; 0 keeps the pace

  // Two lists of names have to be kept in step: a member left out here would still compile, but
  // would not travel and would keep its default after a read.
  WIRE_FIELDS(arenaInfo, myRank, allUserCount, endTime, arenaSumChargePrice, arenaUserList, arenaStaminaRefreshTime)
};

struct REQUEST_CHARGE_ARENA_STAMINA : Request<REQUEST_CHARGE_ARENA_STAMINA, Protocol::REQUEST_CHARGE_ARENA_STAMINA> {};

struct RESULT_CHARGE_ARENA_STAMINA : Result<RESULT_CHARGE_ARENA_STAMINA, Protocol::RESULT_CHARGE_ARENA_STAMINA> {
  ArenaInfo arenaInfo;
  int32_t remainCrystal = 0;
  int32_t arenaSumChargePrice = 0;
  WIRE_FIELDS(arenaInfo, remainCrystal, arenaSumChargePrice)
};

struct REQUEST_CHANGE_ARENA_DECK : Request<REQUEST_CHANGE_ARENA_DECK, Protocol::REQUEST_CHANGE_ARENA_DECK> {
  // Three uids make a frame of 12 + 2 + 3 * 8 = 38 bytes: head, count and items.
  WireList<int64_t> arenaDeckUids;
  WIRE_FIELDS(arenaDeckUids)
};

struct RESULT_CHANGE_ARENA_DECK : Result<RESULT_CHANGE_ARENA_DECK, Protocol::RESULT_CHANGE_ARENA_DECK> {
  // Takes four bytes as a bool, so the count of the list that follows lies at byte 16 of the
  // frame.
  bool isSuccess = false;
  WireList<int64_t> arenaDeckUids;
  WIRE_FIELDS(isSuccess, arenaDeckUids)
};

// The bare head fits the short limit easily. The answer carries a list and so keeps the default
// limit.
struct REQUEST_ARENA_RANK_LIST
    : Request<REQUEST_ARENA_RANK_LIST, Protocol::REQUEST_ARENA_RANK_LIST, shortMsgMaxLength> {};

struct RESULT_ARENA_RANK_LIST : Result<RESULT_ARENA_RANK_LIST, Protocol::RESULT_ARENA_RANK_LIST> {
  WireList<DataStruct::ArenaRankInfo> rankUserList;
  WIRE_FIELDS(rankUserList)
};

struct REQUEST_ENTER_ARENA : Request<REQUEST_ENTER_ARENA, Protocol::REQUEST_ENTER_ARENA> {
  // Carries the opponent's whole entry, of the type that RESULT_ARENA_INFO lists in arenaUserList,
  // and not just an id.
  ArenaUserInfo arenaUserInfo;
  WIRE_FIELDS(arenaUserInfo)
};

struct RESULT_ENTER_ARENA : Result<RESULT_ENTER_ARENA, Protocol::RESULT_ENTER_ARENA> {
  bool isSuccess = false;
  // Can be absent, which takes two bytes, or empty, which takes four: a count of 1 and the zero.
  WireText errorMessage;
  SYSTEMTIME LastStaminaChargeTime;
  int32_t Stamina = 0;

  WIRE_FIELDS(isSuccess, errorMessage, LastStaminaChargeTime, Stamina)
};

struct REQUEST_END_ARENA : Request<REQUEST_END_ARENA, Protocol::REQUEST_END_ARENA> {
  // An integer here but a bool in RESULT_END_ARENA. Both take four bytes, yet a bool is read from
  // the first byte alone, so 256 would be true as a number and false as a bool.
  int32_t isWin = 0;
  ArenaInfo defenderArenaInfo;
  int64_t defenderUid = 0;
  WIRE_FIELDS(isWin, defenderArenaInfo, defenderUid)
};

struct RESULT_END_ARENA : Result<RESULT_END_ARENA, Protocol::RESULT_END_ARENA> {
  bool isWin = false;
  // Signed, so the type can also carry a loss of points.
  int32_t getScore = 0;
  ArenaInfo arenaInfo;
  ItemInfo thisTimeRewardItemInfo;
  ItemInfo finalRewardItemInfo;

  WIRE_FIELDS(isWin, getScore, arenaInfo, thisTimeRewardItemInfo, finalRewardItemInfo)
};

// Has no body: its arrival is the whole news, told by the protocol id in the head.
struct SEND_ARENA_SEASON_RESET : Push<SEND_ARENA_SEASON_RESET, Protocol::SEND_ARENA_SEASON_RESET> {};

struct REQUEST_ARENA_BATTLE_LOG
    : Request<REQUEST_ARENA_BATTLE_LOG, Protocol::REQUEST_ARENA_BATTLE_LOG, shortMsgMaxLength> {};

struct RESULT_ARENA_BATTLE_LOG : Result<RESULT_ARENA_BATTLE_LOG, Protocol::RESULT_ARENA_BATTLE_LOG> {
  // The 16-bit count allows 32767 entries, but the default limit of 102400 bytes for the whole
  // message is reached sooner if an entry takes more than three bytes.
  WireList<VsUserInfo> latestBattleInfoList;
  WIRE_FIELDS(latestBattleInfoList)
};

struct REQUEST_ARENA_REWARD_LIST
    : Request<REQUEST_ARENA_REWARD_LIST, Protocol::REQUEST_ARENA_REWARD_LIST, shortMsgMaxLength> {
  // Four bytes wide, whereas myRank in RESULT_ARENA_INFO and SEND_ARENA_INFO has eight. A rank
  // copied from there is narrowed and has to stay within 2147483647.
  int32_t myRank = 0;
  WIRE_FIELDS(myRank)
};

struct RESULT_ARENA_REWARD_LIST : Result<RESULT_ARENA_REWARD_LIST, Protocol::RESULT_ARENA_REWARD_LIST> {
  int32_t myRank = 0;
  // Follows myRank on the wire, so its count lies at byte 12 + 4 = 16. A count of -1 marks the
  // list as absent, which differs from an empty list with a count of 0.
  WireList<ArenaRewardInfo> arenaRewardInfoList;
  WIRE_FIELDS(myRank, arenaRewardInfoList)
};

}  // namespace MsgStruct
