/*
 * Sends a guild war tile's monsters in two parts: a first wave placed at once and held for the
 * intro, then the rest one by one. Init picks the list, InitMonsterList takes the first wave off
 * its front, and ReinforceCo works through what remains.
 */
#include "battle/stage/modes/gw_monster_spawner.hpp"

#include "base/numbers.hpp"
#include "battle/stage/areas/spawning.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/time/random.hpp"

namespace {

constexpr int firstWaveSize = 5;
constexpr int maxEnemies = 11;

}  // namespace

void GwMonsterSpawner::OnCreate() {
  instance = this;
  node().Walk(Among::All, [this](Node& point) {
    // The walk also visits the spawner's own node, which is not a spawn point.
    if (&point != &node()) spawnPointList.emplace_back(point);
  });
}

void GwMonsterSpawner::Init() {
  const GuildWarTileAttribute* tile = GlobalPropertie::instance->guildWarTileAttribute;
  if (tile && !StagePropertie::IsTestMode()) monsterListID = tile->monsterListID;
  if (spawnPointList.empty()) return;
  Rows rows = GlobalData::instance->GetMonsterSpawnList(monsterListID);
  InitMonsterList(rows);
  // ReinforceCo takes the rows by value because it outlives this local list.
  Restart(SpawnMonsterListCo, ReinforceCo(rows));
}

void GwMonsterSpawner::InitMonsterList(Rows& spawnMonsterList) {
  // The smallest of the three keeps both indices in range: 3 rows and 8 points place 3.
  const int count = std::min({firstWaveSize, CountOf(spawnMonsterList), CountOf(spawnPointList)});
  for (int index = 0; index < count; ++index) {
    const MonsterSpawnListAttribute& row = *spawnMonsterList[index];
    HoldForIntro(SpawnEnemy(row.monsterID, monsterUID, spawnPointList[index]->position(), row.isBoss));
  }
  spawnMonsterList.erase(spawnMonsterList.begin(), spawnMonsterList.begin() + count);
}

Routine GwMonsterSpawner::ReinforceCo(Rows rows) {
  for (const MonsterSpawnListAttribute* row : rows) {
    co_await Seconds(row->delayTime);
    // The delay runs first, then the wait for fewer than 11 enemies, so a full field also puts off
    // the rows behind.
    co_await Until([] { return MonsterFSM::EnemyMonsterCount() < maxEnemies; });
    const Vec3 position = spawnPointList[Random::Range(0, CountOf(spawnPointList))]->position();
    ShowSpawnEffect(position);
    WakeUp(SpawnEnemy(row->monsterID, monsterUID, position, row->isBoss));
  }
}
