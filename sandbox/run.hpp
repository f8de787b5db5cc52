// What the battle modes do with a battle of theirs that was left: the run record in run.cpp settles it when another
// battle takes its place, and leaves the rest to the mode.
#pragma once

#include "wire/definition/modes.hpp"

namespace Sandbox {

class Player;

// The arenas count a fight that was left as lost, for the attacker's score and the defender's record, while the season
// that it was fought in runs (arenas.cpp).
void CountLeftFightLost(Player& attacker, Definition::Mode ladder);

}  // namespace Sandbox
