/*
 * Puts each point's monster into the battle, at once or after a delay, and then hides the point.
 */
#include "battle/stage/areas/monster_spawner.hpp"

#include "battle/stage/areas/fight_area.hpp"
#include "battle/stage/areas/spawning.hpp"
#include "engine/render/drawable.hpp"

void MonsterSpawnPoint::SetMonsterIcon(const Sprite& sprite, int monserID) {
  if (const Ref<Drawable> monsterIcon = Get<Drawable>()) monsterIcon->texture = sprite;
  monsterID = monserID;
}

void MonsterSpawner::SpawnMonster() {
  const Ref<MonsterFSM> unit = SpawnEnemy(monsterID, monsterUID, node().position(), isBoss);
  // In the first area the units wait for the intro. Later areas have none, so their units start to
  // fight at once.
  if (FightArea::Current() == FightArea::startFightArea) {
    HoldForIntro(unit);
  } else {
    WakeUp(unit);
  }
  node().Hide();
}

Routine MonsterSpawnerDelay::SpawnMonsterCo() {
  constexpr float effectSeconds = 1;
  if (const Ref<Drawable> monsterIcon = Get<Drawable>()) monsterIcon->SetEnabled(false);
  co_await Seconds(delaySpawnTime);
  // The effect announces the monster one second ahead: with a delay of 3 it shows at 3 and the
  // monster comes at 4.
  ShowSpawnEffect(node().position());
  co_await Seconds(effectSeconds);
  WakeUp(SpawnEnemy(monsterID, monsterUID, node().position(), isBoss));
  node().Hide();
}
