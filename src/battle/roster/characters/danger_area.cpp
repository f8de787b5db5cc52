/*
 * A collider that carries both a unit and a probe sets off both reactions; units that are not
 * automatic do not flee.
 */
#include "battle/roster/characters/danger_area.hpp"

#include "battle/roster/field/run_away_trigger.hpp"
#include "battle/units/monster_fsm.hpp"

void DangerArea::OnTriggerEnter(Collider& other) {
  if (const auto unit = other.Get<MonsterFSM>(); unit && unit->IsAutomatic()) Start(unit->RunAwayByGuideLine(attacker));
  if (const auto probe = other.Get<RunAwayTrigger>()) probe->SendMaster();
}
