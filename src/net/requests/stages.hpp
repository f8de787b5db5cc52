// Story stages, sweeps and mines.
#pragma once

#include "base/signal.hpp"
#include "wire/messages/stages.hpp"

struct StageAttribute;

namespace ServerMessage {

// The answers to the two enter requests load the battle. One entry is asked at a time: a tap repeated before the
// answer asks nothing.
void RequestEnterStage(int32_t StageId);
// It costs nothing, so an entry whose answer is lost is asked again.
void RequestEnterTutorialStage();
// `mapNumber` is that of the fight area in which the run ended, from 1.
void RequestEndStage(int32_t stageID, bool isSuccess, const std::vector<bool>& isCompleteQuests, int mapNumber);
// The result window shows the rewards, and applies them to the player state.
inline Signal<const MsgStruct::RESULT_STAGE_RESULT&> stageEnded;
void RequestGiveUpStage();

// False when stamina or today's plays are lacking, which a dialog then says.
bool RequestUseRaidTicket(int32_t stageID, int32_t useTicketCount);
// The sweep's window shows the rewards, and applies them to the player state.
inline Signal<const MsgStruct::RESULT_USE_RAID_TICKET&> raidTicketUsed;

void RequestBuyPlayCount(int32_t stageID);
// Start a stage's or a mine's counts of the day afresh when it was last entered on another day.
void RefreshStagePlayCount(int32_t stageID);
void RefreshMinePlayCount(int32_t stageID);
// Today's weekday dungeon of that difficulty, or none.
const StageAttribute* TodaysDungeon(Definition::Difficulty difficulty);
// A weekday dungeon is open only on its day: another day's is today's of the same difficulty, where there is one. Any
// other stage is itself.
const StageAttribute& TodaysStage(int32_t stageID);
// A stage's plays of today are back to 0; the stage window redraws them.
inline Signal<> stageReset;

// One at a time, as the stages.
void RequestEnterMine(int32_t stageID);
void RequestMineEnd(int32_t stageID, bool isSuccess, int32_t getCrystal, int32_t getMineral, int32_t getEnchantStone,
                    int32_t awakeStone);
// The result window shows the rewards, and applies them to the player state.
inline Signal<const MsgStruct::RESULT_MINE_END&> mineEnded;

}  // namespace ServerMessage
