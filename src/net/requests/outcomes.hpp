// Steps that the handlers of several features share.
#pragma once

#include "wire/definition/modes.hpp"
#include "wire/records/system_time.hpp"

namespace ServerMessage {

// Takes the server's stamina, and recharges from its time of the last charge.
void SyncStamina(int stamina, const MsgStruct::SYSTEMTIME& lastChargeTime);

// The monsters' attack, defence and health in the coming battle, from the row of this stat level.
void SetMonsterWeights(int statLevel);
// The same, and the play context keeps the level too.
void SetMonsterStatLevel(int statLevel);

void LoadBattle(Definition::Mode mode, int id);

}  // namespace ServerMessage
