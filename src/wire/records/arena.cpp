/*
 * Converts a player's record between the two arenas, in both directions, and builds blank players
 * whose texts and maps are present but empty. Both conversions take the same path: ConvertStanding
 * builds the standing in the initializer list, then CopyPlayer fills in the rest.
 */
#include "wire/records/arena.hpp"

namespace MsgStruct {
namespace {

// The two arenas have twin records, with the same names in them.
void CopyPlayer(const auto& from, auto& to) {
  // A field added to both records has to be added here too, or it is silently lost in conversion.
  // The standings are left out because their members have different names.
  to.userUID = from.userUID;
  to.nickName = from.nickName;
  to.emblem = from.emblem;
  to.userLevel = from.userLevel;
  to.heroInfoMap = from.heroInfoMap;
  to.itemInfoMap = from.itemInfoMap;
  to.awakeInfoMap = from.awakeInfoMap;
  to.runeInfoMap = from.runeInfoMap;
}

template <class Standing>
Standing ConvertStanding(const auto& from) {
  // Filled by position, not by name: the order must suit both standing types, and swapping two
  // values of one type would still compile.
  return {from.TotalScore,     from.WinCount, from.LoseCount,   from.Defense,
          from.SeasonScore,    from.Grade,    from.Exp,         from.SeasonWinningstreak,
          from.UidDeployHeros, from.Stamina,  from.LastPlayTime};
}

// clear() turns an absent value into a present, empty one; the fold calls it on each argument,
// left to right.
void MakePresent(auto&... values) { (values.clear(), ...); }

}  // namespace

ArenaUserInfo::ArenaUserInfo(bool) {
  MakePresent(nickName, emblem, heroInfoMap, itemInfoMap, awakeInfoMap, runeInfoMap);
}

ArenaUserInfo::ArenaUserInfo(const EliteArenaUserInfo& player)
    : arenaInfo(ConvertStanding<ArenaInfo>(player.eliteArenaInfo)) {
  CopyPlayer(player, *this);
}

// Makes a blank ArenaUserInfo first and converts it, so the list of values to make present is kept
// in one place. The bool only picks the constructor; true and false give the same result.
EliteArenaUserInfo::EliteArenaUserInfo(bool init) : EliteArenaUserInfo(ArenaUserInfo(init)) {}

EliteArenaUserInfo::EliteArenaUserInfo(const ArenaUserInfo& player)
    : eliteArenaInfo(ConvertStanding<EliteArenaInfo>(player.arenaInfo)) {
  CopyPlayer(player, *this);
}

}  // namespace MsgStruct
