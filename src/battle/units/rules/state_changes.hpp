// Which changes of state a unit accepts.
#pragma once

#include "battle/units/unit_state.hpp"

namespace Rules {

struct StateGate {
  bool hasBattleStarted = true;
  bool hasBattleEnded = false;
  bool isGoingToDoor = false;
  bool enableControl = true;
  bool isDodgeJumpable = true;
  bool enableUseSkill = true;
};

enum class Verdict { Accept, Refuse, IdleInstead };

Verdict JudgeStateChange(UnitState wanted, UnitState previous, const StateGate& gate);

}  // namespace Rules
