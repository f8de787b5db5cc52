/*
 * Friends are units with this object's own tag, closer than `range`; units tagged `Solo` share a
 * tag without being allies.
 */
#include "battle/roster/characters/healing_ground.hpp"

#include "battle/units/monster_fsm.hpp"

void HealingGround::HealSide(int amount, float range) const {
  for (const auto& unit : MonsterFSM::All()) {
    const bool isFriend = unit->tag() == node().tag && (node().tag != keys::Solo || unit == attacker());
    if (isFriend && Distance(unit->position(), position()) < range) unit->ReceiveHeal(amount, true);
  }
}
