// Boss raids, wave defence, day-of-week dungeons and survival.
#pragma once

#include "base/signal.hpp"
#include "wire/messages/modes.hpp"

namespace ServerMessage {

// The answer to each enter request sets the monsters' strength and loads the battle. On each "ended" signal the result
// window shows the rewards, and applies them to the player state.

void RequestEnterBossRaid(int32_t bossRaidID);
// The server has said that the raid is not there to be fought, so it is no longer offered.
void ForgetOpenRaid();
inline Signal<> openRaidForgotten;
void EndRaidGame(bool isWin, const std::vector<int64_t>& playedHeroUIDs);
inline Signal<const MsgStruct::RESULT_END_RAID_GAME&> raidEnded;

void RequestEnterDefender(int32_t stageNumber);
void EndDenfender(bool isWin, int32_t getGold, const std::vector<int64_t>& playedHeroUIDs);
inline Signal<const MsgStruct::RESULT_END_DEFENDER&> defenderEnded;

void RequestEnterDefendingChampion(int32_t dayOfWeek, Definition::Difficulty difficulty);
void EndDenfendingChampion(bool isWin, const std::vector<int64_t>& playedHeroUIDs);
inline Signal<const MsgStruct::RESULT_END_DEFENDING_CHAMPION&> defendingChampionEnded;
// Adds the deck to the heroes that the device remembers as used today.
void SaveUsedDCHeroUIDList();
// The preferences that hold the day ("2024-3-7") and its heroes' uids ("11-12-13").
inline constexpr const char* kDCHeroSaveDate = "DCHeroSaveDate";
inline constexpr const char* kDCHeroUIDList = "DCHeroUIDList";

void RequestEnterSurvival(int64_t enterHeroUID);
// The scores are by hero uid.
void RequestEndSurvival(bool isWin, const OrderedMap<int64_t, int32_t>& survivalScoreMap);
inline Signal<const MsgStruct::RESULT_END_SURVIVAL&> survivalEnded;
void RequestContinueSurvival();
// The continue is paid for, and the battle resumes.
inline Signal<> survivalContinued;

}  // namespace ServerMessage
