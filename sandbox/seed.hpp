// The state that the sandbox starts from: its bots, and what new accounts own.
#pragma once

#include "sandbox/conditions.hpp"

namespace Sandbox {

class Player;
class Realm;

// Accounts of every level, with equipped decks, for the player to find and fight.
void AddBots(Realm& realm);
// Those that AddBots made, found by their names.
std::vector<Player*> FindBots(Realm& realm);
Player& AddAccount(Realm& realm, Profile profile);

}  // namespace Sandbox
