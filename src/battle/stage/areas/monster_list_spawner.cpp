/*
 * Spawns the rows of one spawn list in turn, and derives from their number what each monster is
 * worth in gold.
 */
#include "battle/stage/areas/monster_list_spawner.hpp"

#include "base/numbers.hpp"
#include "battle/stage/areas/spawning.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/render/drawable.hpp"
#include "engine/time/random.hpp"

void MonsterListSpawner::Init() {
  const DefenderAttribute* defender = GlobalPropertie::instance->defenderAttribute;
  if (defender && !StagePropertie::IsTestMode()) monsterListID = defender->monsterSpawnListID;
  if (const Ref<Drawable> marker = Get<Drawable>()) marker->SetEnabled(false);

  const auto rows = GlobalData::instance->GetMonsterSpawnList(monsterListID);
  // Also keeps the division below from dividing by zero.
  if (rows.empty()) return;
  // Whole gold only, and at least 1: 100 gold over 30 rows gives 3, while 5 over 10 rows, or no
  // defender, gives 1.
  goldPerMonster = std::max(1, (defender ? defender->rewardGold : 0) / CountOf(rows));
  Restart(SpawnMonsterListCo, WavesCo(rows));
}

Routine MonsterListSpawner::WavesCo(std::vector<const MonsterSpawnListAttribute*> rows) {
  constexpr float spread = 5;
  const Vec3 origin = node().position();
  for (const MonsterSpawnListAttribute* row : rows) {
    // Delays add up, as each starts after the previous spawn: 2 and then 3 seconds spawn at 2 and
    // 5.
    co_await Seconds(row->delayTime);
    const float aside = row->isBoss ? 0 : Random::Range(-spread, spread);
    WakeUp(SpawnEnemy(row->monsterID, monsterUID, origin + aside * Axis::forward, row->isBoss));
  }
}
