// The play modes with their stages, time limits and entry budgets.
#pragma once

#include "base/enum.hpp"

namespace Definition {

// Values follow the order of the names, from None = 0 to GuildWar = 16, so new modes belong at the
// end. In StageType, Monday is 1 and Sunday is 7, whereas the C library's tm_wday has Sunday as 0,
// so a weekday from there needs converting.
VYR_ENUM(Mode, int32_t, None, MainScene, Stage, Arena, TeamBattle, Raid, ArenaDefenceDeck, DefendingChanmpion, Defender,
         Mine, Title, Quest, EliteArena, EliteArenaDefenceDeck, GuildDungeon, Survival, GuildWar)
VYR_ENUM(StageType, int32_t, Stage, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday)
VYR_ENUM(Difficulty, int32_t, Normal, Hard, Ellite)
VYR_ENUM(EntryCondition, int32_t, None, OnlyMan, OnlyWoman, OnlyWarrior, OnlyArcher, OnlyWizard, LimitWarrior,
         LimitArcher, LimitWizard, LImitUsedDefingChampion)
VYR_ENUM(CalculateSystem, int32_t, Rank, Point)
VYR_ENUM(MineralType, int32_t, Mineral1, Mineral2, Mineral3, Mineral4, Mineral5)
VYR_ENUM(MineralDropItemType, int32_t, None, EnchantStone, Mineral, Crystal, AwakeStone)
VYR_ENUM(VsResult, int32_t, None, Win, Defeat, Defense)
VYR_ENUM(Window, int32_t, StageInfo, ArenaInfo, TeamBattleInfo)
VYR_ENUM(FilterType, int32_t, None, Bonus)

inline constexpr int MINE_ITEM_GROUP_ID = 4022;
inline constexpr int TUTORIAL_STAGE1_ID = 30001;

inline constexpr int MAX_ARENA_PLAY_TIME = 180;          // seconds
inline constexpr int GUILD_DUNDEON_MAX_PLAY_TIME = 180;  // seconds
inline constexpr int GUILD_WAR_MAX_PLAY_TIME = 180;      // seconds
inline constexpr int MAX_ELITE_ARENA_PLAY_TIME = 180;    // seconds
inline constexpr int MAX_SURVIVAL_PLAY_TIME = 240;       // seconds
// A float, unlike the limits above, so arithmetic with it keeps fractions of a second.
inline constexpr float MAX_MINE_PLAY_TIME = 180.0f;      // seconds

inline constexpr int ARENA_PREVENT_ENTRY_MINUTE = 10;
// Minutes a point. The arena server may announce another pace.
inline int ARENA_STAMINA_REFRESH_TIME = 10;
// At the default pace of 10 minutes a point, an empty budget is full after 5 * 10 = 50 minutes.
// The pace is a variable, so work this out when it is needed and do not store it as a constant.
inline constexpr int MAX_ARENA_STAMINA = 5;
inline constexpr int ARENA_CHARGE_PRICE = 10;
inline constexpr int ARENA_ADD_CHARGE_PRICE = 100;
inline constexpr int MAX_ELITE_ARENA_STAMINA = 10;

inline constexpr int MAX_DEFENDER_STAMINA = 5;
// A constant, unlike the arena's pace, so 5 points take 50 minutes here whatever a server
// announces for the arena.
inline constexpr int DEFENDER_STAMINA_REFRESH_TIME = 10;  // minutes a point

}  // namespace Definition
