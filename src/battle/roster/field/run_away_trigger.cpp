/*
 * Lets a probe record whether it has touched a collider on one of two layers, and report itself to
 * its unit as long as that unit is not dead.
 */
#include "battle/roster/field/run_away_trigger.hpp"

#include "battle/roster/jobs/object_pool.hpp"
#include "battle/units/monster_fsm.hpp"

void RunAwayTrigger::init(Ref<MonsterFSM> receiver, int probeIndex) {
  receiveFsm = std::move(receiver);
  index = probeIndex;
  // A pooled probe may still hold false from its last use.
  walkableArea = true;
}

void RunAwayTrigger::SendMaster() {
  if (receiveFsm && receiveFsm->state() != UnitState::Die) receiveFsm->ReceiveRunAwayTrigger(this);
}

void RunAwayTrigger::PushPool() { ObjectPool::Instance()->PushToPool(Pools::RunAwayTrigger, node()); }

void RunAwayTrigger::OnTriggerEnter(Collider& other) {
  if (LayerMask::Of({"Collider", "MonsterCollider"}).Has(other.node().layer)) walkableArea = false;
}
