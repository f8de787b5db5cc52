/*
 * Registers the unit components and the relay receivers, and has a scene switch destroy the units.
 */
#include "battle/units/components.hpp"

#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/monster_movement.hpp"
#include "battle/units/relay/relay.hpp"
#include "content/global_propertie.hpp"
#include "engine/reflect/register.hpp"

void RegisterUnitComponents() {
  RegisterComponent<MonsterFSM>();
  RegisterComponent<MonsterAttack>();
  RegisterComponent<MonsterMovement>();

  ServerMessage::RegisterRelayReceivers();
  // Being static, the subscription is made on the first call only, and it outlives the function.
  static const Subscription onSceneSwitch = GlobalPropertie::sceneSwitching.Connect(MonsterFSM::DestroyAll);
}
