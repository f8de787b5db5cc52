/*
 * Spawns a survival map's monsters in three ways: at once on the pre-spawn points, one after
 * another on the boss points, and as chance replacements. Init sorts the spawn rows by delay, so
 * it must run after OnCreate has found the points and before replacements are asked for.
 * BossRoomCo works through the delayed rows, and its first boss row sets isBossAppeared, which
 * turns later calls of SpawnRandomAreaMonster away.
 */
#include "battle/stage/modes/survival_monster_spawner.hpp"

#include "base/numbers.hpp"
#include "battle/roster/field/attackable.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/stage/areas/spawning.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/time/random.hpp"
#include "ui/objects.hpp"

namespace {

constexpr int defaultListID = 101;
constexpr float spawnEffectSeconds = 1;

// Of ten. The box is only drawn for when no monster comes.
constexpr int replacementChance = 5;
constexpr int supplyBoxChance = 2;

// Range leaves out its upper end, so the draw is 0 to 9: a chance of 5 wins on 5 to 9, a chance of
// 2 on 8 and 9.
bool Draw(int chanceOfTen) { return Random::Range(0, 10) >= 10 - chanceOfTen; }

// The list must not be empty; callers check that first.
const auto& AnyOf(const auto& list) { return list[Random::Range(0, CountOf(list))]; }

Vec3 Near(const Node& point) {
  constexpr float scatter = 2;
  return point.position() + Vec3{Random::Range(-scatter, scatter), 0, Random::Range(-scatter, scatter)};
}

}  // namespace

void SurvivalMonsterSpawner::OnCreate() {
  instance = this;
  preSpawnPointList = PointsNamed(node(), "PreSpawnPoint");
  bossSpawnPointList = PointsNamed(node(), "BossSpawnPoint");
}

void SurvivalMonsterSpawner::Init() {
  isBossAppeared = false;
  preSpawnMonsterList.clear();
  afterSpawnMonsterList.clear();
  const int listID = GlobalPropertie::instance->survivalMonsterSetID;
  // A set ID of 0 selects the default list. Rows without a delay form the pool that both the
  // opening monsters and the replacements are drawn from, so one row can serve several points.
  for (const auto* row : GlobalData::instance->GetMonsterSpawnList(listID != 0 ? listID : defaultListID)) {
    (row->delayTime == 0 ? preSpawnMonsterList : afterSpawnMonsterList).push_back(row);
  }

  // These wait for the intro, like all that stands on the map from the start.
  if (!preSpawnMonsterList.empty()) {
    for (const Ref<Node>& point : preSpawnPointList) {
      SpawnEnemy(AnyOf(preSpawnMonsterList)->monsterID, monsterUID, point->position(), false);
    }
  }
  // BossRoomCo takes its index modulo the number of boss points, so it must not start without one.
  // EndSpawn stops it through this handle.
  if (!bossSpawnPointList.empty()) Restart(SpawnMonsterListCo, BossRoomCo());
}

Routine SurvivalMonsterSpawner::BossRoomCo() {
  for (size_t index = 0; index < afterSpawnMonsterList.size(); ++index) {
    const MonsterSpawnListAttribute& row = *afterSpawnMonsterList[index];
    // Delays add up, each starting after the previous spawn. With delays of 5 and 10 and the
    // one-second effect, monsters come after 6 and 17 seconds. Two points are used in the order 0,
    // 1, 0.
    co_await Seconds(row.delayTime);
    const Vec3 position = bossSpawnPointList[index % bossSpawnPointList.size()]->position();
    ShowSpawnEffect(position);
    co_await Seconds(spawnEffectSeconds);

    const Ref<MonsterFSM> monster = SpawnEnemy(row.monsterID, monsterUID, position, row.isBoss);
    WakeUp(monster);
    if (!row.isBoss) continue;
    isBossAppeared = true;
    if (monster) GlobalMethod::SpawnNavigationArrow(monster->node());
  }
}

void SurvivalMonsterSpawner::SpawnRandomAreaMonster() {
  if (isBossAppeared) return;
  // Half of the calls bring a monster; the box gets 2 in 10 of the other half, or 1 in 10 overall.
  if (Draw(replacementChance)) {
    Start(DelaySpawnMonster());
  } else if (Draw(supplyBoxChance)) {
    SpawnSupplyBox();
  }
}

Routine SurvivalMonsterSpawner::DelaySpawnMonster() {
  if (preSpawnMonsterList.empty() || preSpawnPointList.empty()) co_return;
  const int monsterID = AnyOf(preSpawnMonsterList)->monsterID;
  // Chosen before the wait, so that the effect and the monster share one place.
  const Vec3 position = Near(*AnyOf(preSpawnPointList));
  // Where the monster will stand, unlike the boss room's, which lies on the floor.
  MonsterFSM::DuplicatePoolObject(Pools::SpawnEffect, position);
  co_await Seconds(spawnEffectSeconds);
  WakeUp(SpawnEnemy(monsterID, monsterUID, position, false));
}

void SurvivalMonsterSpawner::SpawnSupplyBox() const {
  if (preSpawnPointList.empty()) return;
  const Vec3 position = Near(*AnyOf(preSpawnPointList));
  const Ref<Node> box = GlobalMethod::ABInstantiate(GlobalPropertie::instance->supplyBox, position, FromYaw(180));
  if (!box) return;
  box->name = "SupplyBox";
  box->tag = keys::EnemyTeam;
  box->layer = Layer(keys::EnemyTeam);

  const auto supplies = box->Get<Attackable>();
  supplies->Register();
  box->GetBelow<Animator>()->Play("supplyBoxStart");
  supplies->Init();
}
