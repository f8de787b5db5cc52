/*
 * Holds the steps that spawners share: finding points, choosing an unused uid, and making an
 * enemy. Making and starting are separate, so the caller decides when a unit begins to fight.
 */
#include "battle/stage/areas/spawning.hpp"

#include "battle/roster/jobs/object_pool.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_fsm.hpp"

std::vector<Ref<Node>> PointsNamed(const Node& spawner, std::string_view prefix) {
  std::vector<Ref<Node>> points;
  spawner.Walk(Among::All, [&](Node& node) {
    if (node.name.starts_with(prefix)) points.emplace_back(node);
  });
  return points;
}

bool IsUidUsed(int64_t uid) {
  return MonsterFSM::Registered(uid) || std::ranges::count(StagePropertie::instance->DeadMonsterUIDList, uid) > 0;
}

Ref<MonsterFSM> SpawnEnemy(int monsterID, int& uidCounter, Vec3 position, bool isBoss) {
  // With uids 100 and 101 used, a counter at 100 yields 102 and is left at 103.
  return StagePropertie::instance->SpawnHero(monsterID, TakeFreeUid(uidCounter), position, keys::EnemyTeam, isBoss);
}

void WakeUp(const Ref<MonsterFSM>& unit) {
  if (!unit) return;
  unit->Init();
  unit->StartState();
}

void HoldForIntro(const Ref<MonsterFSM>& unit) {
  // Calls neither Init nor StartState, so the unit stays unstarted after this.
  if (unit) unit->SetLayerInChild("Ground");
}

void ShowSpawnEffect(Vec3 position) { MonsterFSM::DuplicatePoolObject(Pools::SpawnEffect, WithY(position, 0.1f)); }
