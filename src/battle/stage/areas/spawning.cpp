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

Ref<MonsterFSM> SpawnEnemy(int monsterID, int& uidCounter, Vec3 position, bool isBoss) {
  StagePropertie& stage = *StagePropertie::instance;
  // The spawners' ranges overlap. A dead unit's uid is no good either, since its kill would not count again.
  const auto isUsed = [&stage](int64_t uid) {
    return MonsterFSM::Registered(uid) || std::ranges::count(stage.DeadMonsterUIDList, uid) > 0;
  };
  while (isUsed(uidCounter)) ++uidCounter;
  return stage.SpawnHero(monsterID, uidCounter++, position, keys::EnemyTeam, isBoss);
}

void WakeUp(const Ref<MonsterFSM>& unit) {
  if (!unit) return;
  unit->Init();
  unit->StartState();
}

void HoldForIntro(const Ref<MonsterFSM>& unit) {
  if (unit) unit->SetLayerInChild("Ground");
}

void ShowSpawnEffect(Vec3 position) { MonsterFSM::DuplicatePoolObject(Pools::SpawnEffect, WithY(position, 0.1f)); }
