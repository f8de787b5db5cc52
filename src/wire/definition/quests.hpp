// The kinds of quests and of what they count.
#pragma once

#include "base/enum.hpp"

namespace Definition {

// QuestActionType starts at -1, so DayQuestAllClear is 0 and StageClear is 1. A zeroed field
// therefore means DayQuestAllClear and not None, which has to be set by name.
VYR_ENUM(QuestType, int32_t, Day, Achievement)
VYR_ENUM(QuestActionType, int32_t, None = -1, DayQuestAllClear, StageClear, RaidClear, ArenaPlay, MonsterKill,
         ItemUpgradeSuccese, HeroUpgrade, HeroAwake, HeroSkillUpgrade, GetHero, HeroLevelUp, AccountLevelUp,
         ChargeStamina, ItemUpgrade, DailyDungeonClear, AchiveHeroCount, SeasonCard, RaidCard, FreeStamina,
         FreeStamina2, FreeStamina3, ArenaGradeUp, EliteArenaGradeUp, Tutorial, SurvivalKiller, GuildWarPoint)
VYR_ENUM(StageQuestType, int32_t, None, TimeAttack, RemainHp, MinHit, UseHeroCount, UseHeroType, MustUseHero,
         StageClear, UseRuneType)

inline constexpr int EXP_BOOST_7DAYS_QUEST_ID = 10;
inline constexpr int MONTHLY_CARD_QUEST_ID = 8;

}  // namespace Definition
