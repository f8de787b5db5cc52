// The reports of a shared battle. Every battle here has a single client, so there is nobody to pass them on to.
#include "wire/messages/battle_relay.hpp"

#include "sandbox/handlers/features.hpp"
#include "sandbox/routes.hpp"

namespace Sandbox {
namespace {

template <class... Reports>
void Accept(Routes& routes) {
  (routes.Add(+[](Player&, const Reports&) {}), ...);
}

}  // namespace

void AddBattleRelayRoutes(Routes& routes) {
  Accept<REQUEST_BATTLE_SELECT_HERO, REQUEST_BATTLE_IDLE, REQUEST_BATTLE_RUNAWAY, REQUEST_BATTLE_CHASE,
         REQUEST_BATTLE_MOVEATTACK, REQUEST_BATTLE_MOVETOPOINT, REQUEST_BATTLE_ATTACK, REQUEST_BATTLE_ONDAMAGE,
         REQUEST_BATTLE_FREEZE, REQUEST_BATTLE_DIE, REQUEST_BATTLE_ONDAMAGE_DEFAULTATTACK,
         REQUEST_BATTLE_SUMMON_MONSTER, REQUEST_BATTLE_SPAWN_MONSTER>(routes);
}

}  // namespace Sandbox
