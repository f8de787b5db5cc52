// Steps that the handlers of several features share.
#pragma once

#include "base/signal.hpp"
#include "ui/player/run_rewards.hpp"
#include "wire/definition/modes.hpp"
#include "wire/records/system_time.hpp"

namespace ServerMessage {

// Takes the server's stamina, and recharges from its time of the last charge.
// A charge time that is no date leaves the clock as it was, and the stamina is taken all the same.
void SyncStamina(int stamina, const MsgStruct::SYSTEMTIME& lastChargeTime);
// Sets a recharge clock to the server's time, unless that is no date.
void SetClock(DateTime& clock, const MsgStruct::SYSTEMTIME& time);

// The monsters' attack, defence and health in the coming battle, from the row of this stat level.
void SetMonsterWeights(int statLevel);
// The same, and the play context keeps the level too.
void SetMonsterStatLevel(int statLevel);

void LoadBattle(Definition::Mode mode, int id);

// Whether the end of a run waits for its answer at the game connection: not yet sent, parked while the connection is
// down, or sent and not answered. Until it is answered, what the run earned is not sure to be the player's.
bool AwaitsRunEnd();
// The same, and also a stage given up whose word has not yet gone out, which the server does not answer.
bool HoldsRunEnd();

// Hands the end of a run to its result window, or, where none stands (the player has gone home), straight to the
// player's records.
template <class Answer>
void EndAnswered(const Signal<const Answer&>& ended, const Answer& answer) {
  if (!ended.HasSubscribers()) return GlobalMethod::StoreRunEnd(answer);
  ended.Raise(answer);
}

}  // namespace ServerMessage
