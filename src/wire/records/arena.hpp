// Standings, opponents, rewards and logs of the two arenas.
#pragma once

#include "base/date_time.hpp"
#include "wire/definition/modes.hpp"
#include "wire/definition/shops.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/system_time.hpp"
#include "wire/values.hpp"

namespace MsgStruct {

// The first arena's standing. VisitFields() hands these fields over in one call and in wire order,
// so moving a name in WIRE_FIELDS changes what travels even if the declarations stay.
struct ArenaInfo {
  int32_t TotalScore = 0;
  int32_t WinCount = 0;
  int32_t LoseCount = 0;
  int32_t Defense = 0;
  int32_t SeasonScore = 0;
  int32_t Grade = 0;
  int32_t Exp = 0;
  int32_t SeasonWinningstreak = 0;
  WireList<int64_t> UidDeployHeros;  // the defence deck
  int32_t Stamina = 0;
  // Year 0 until it is set. GetDateTime() turns that into a moment in 1900, so a player who has
  // never played counts as having last played long ago.
  SYSTEMTIME LastPlayTime;
  SYSTEMTIME LastStaminaChargeTime;

  WIRE_FIELDS(TotalScore, WinCount, LoseCount, Defense, SeasonScore, Grade, Exp, SeasonWinningstreak, UidDeployHeros,
              Stamina, LastPlayTime, LastStaminaChargeTime)
};

// Matches ArenaInfo field by field up to LastPlayTime and ends there, without
// LastStaminaChargeTime. The two are unrelated types, so a new field in one has to be weighed for
// the other by hand.
struct EliteArenaInfo {
  int32_t TotalScore = 0;
  int32_t WinCount = 0;
  int32_t LoseCount = 0;
  int32_t Defense = 0;
  int32_t SeasonScore = 0;
  int32_t Grade = 0;
  int32_t Exp = 0;
  int32_t SeasonWinningstreak = 0;
  WireList<int64_t> UidDeployHeros;  // the defence deck
  int32_t Stamina = 0;
  SYSTEMTIME LastPlayTime;

  WIRE_FIELDS(TotalScore, WinCount, LoseCount, Defense, SeasonScore, Grade, Exp, SeasonWinningstreak, UidDeployHeros,
              Stamina, LastPlayTime)
};

// Declared ahead because each of the two user records has a constructor that takes the other.
struct EliteArenaUserInfo;

// An opponent, with all that it takes to field their defence deck.
struct ArenaUserInfo {
  // Leaves the texts and maps absent: they read as empty, but IsAbsent() is true and the wire
  // tells the two apart.
  ArenaUserInfo() = default;
  // With empty texts and maps in place of absent ones, whatever the flag.
  explicit ArenaUserInfo(bool init);
  // The source's EliteArenaInfo has no LastStaminaChargeTime to hand over.
  explicit ArenaUserInfo(const EliteArenaUserInfo& player);

  int64_t userUID = 0;
  WireText nickName;
  WireText emblem;
  int32_t userLevel = 0;
  WireMap<int64_t, HeroInfo> heroInfoMap;
  WireMap<int64_t, ItemInfo> itemInfoMap;
  WireMap<int64_t, AwakeInfo> awakeInfoMap;
  WireMap<int64_t, RuneInfo> runeInfoMap;
  ArenaInfo arenaInfo;

  WIRE_FIELDS(userUID, nickName, emblem, userLevel, heroInfoMap, itemInfoMap, awakeInfoMap, runeInfoMap, arenaInfo)
};

struct EliteArenaUserInfo {
  EliteArenaUserInfo() = default;
  explicit EliteArenaUserInfo(bool init);
  explicit EliteArenaUserInfo(const ArenaUserInfo& player);

  int64_t userUID = 0;
  WireText nickName;
  WireText emblem;
  int32_t userLevel = 0;
  WireMap<int64_t, HeroInfo> heroInfoMap;
  WireMap<int64_t, ItemInfo> itemInfoMap;
  WireMap<int64_t, AwakeInfo> awakeInfoMap;
  WireMap<int64_t, RuneInfo> runeInfoMap;
  EliteArenaInfo eliteArenaInfo;

  WIRE_FIELDS(userUID, nickName, emblem, userLevel, heroInfoMap, itemInfoMap, awakeInfoMap, runeInfoMap, eliteArenaInfo)
};

// Two rewards for one rank as flat fields, not a list. A reward left at its defaults still takes
// its three places on the wire.
struct ArenaRewardInfo {
  int32_t rank = 0;
  Definition::RewardType reward1Type{};
  int32_t reward1ItemID = 0;
  int32_t reward1Count = 0;
  Definition::RewardType reward2Type{};
  int32_t reward2ItemID = 0;
  int32_t reward2Count = 0;

  WIRE_FIELDS(rank, reward1Type, reward1ItemID, reward1Count, reward2Type, reward2ItemID, reward2Count)
};

// Carries no uid, so it cannot be matched to one particular HeroInfo.
struct VsUserHeroInfo {
  int32_t heroID = 0;
  int32_t level = 0;
  int32_t enchant = 0;
  WIRE_FIELDS(heroID, level, enchant)
};

// One line of a battle log.
struct VsUserInfo {
  int64_t userUID = 0;
  WireText nickName;
  WireText emblem;
  Definition::VsResult vsResult{};
  WireList<VsUserHeroInfo> vsUserHeroInfoList;
  // A DateTime itself, so reading it needs no SYSTEMTIME conversion that could throw.
  DateTime fightDate;

  WIRE_FIELDS(userUID, nickName, emblem, vsResult, vsUserHeroInfoList, fightDate)
};

}  // namespace MsgStruct
