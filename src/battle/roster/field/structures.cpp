/*
 * Wears structures down hit by hit and breaks them when their HP is gone. `Withstands` does the
 * counting for both kinds, and each `OnDamage` decides what a hit or a fall looks like. A tower
 * also creates its guards in `Init`, pins them to their spawn points in each frame, and on falling
 * swaps the living ones for copies on the ground that keep their id and HP.
 */
#include "battle/roster/field/structures.hpp"

#include "base/numbers.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/stage/areas/spawning.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "ui/objects.hpp"

namespace {

// Puts a registered enemy into the battle, facing the way the heroes come from.
Ref<MonsterFSM> PlaceEnemy(const Template& source, Vec3 position, float scale, int64_t uid) {
  constexpr float towardHeroes = 270;
  const Ref<Node> node = GlobalMethod::ABInstantiate(source, position, FromYaw(towardHeroes));
  if (!node) return {};
  node->tag = keys::EnemyTeam;
  node->SetLocalScale(scale);
  const auto unit = node->Get<MonsterFSM>();
  unit->SetLayerInChild(keys::EnemyTeam);
  unit->myIndex = uid;
  unit->Register();
  return unit;
}

}  // namespace

void Structure::Init() {
  isRequiredObject = false;
  // The scaled value overwrites `maxHp`, so `Init` must run once only: with a weight of 1.5, 100
  // becomes 150, and a second run would make it 225.
  currentHp = maxHp = Truncate(GlobalPropertie::instance->stageHpWeight * static_cast<float>(maxHp));
  CreatHpBar();
}

bool Structure::Withstands(const AttackAttribute& hit) {
  // HP is not clamped: 30 left and a hit of 50 give -20, and the bar then receives a negative
  // fraction.
  currentHp -= hit.currentRealDamage;
  if (hpBar) hpBar->RefreshHpBar(static_cast<float>(currentHp) / static_cast<float>(maxHp));
  return currentHp > 0;
}

bool Barricade::OnDamage(bool, const AttackAttributePtr& attackAttribute, Vec3 damagedPosition) {
  if (isDestroy) return false;
  if (Withstands(*attackAttribute)) {
    ShowHitSplash(*attackAttribute, damagedPosition);
    return true;
  }
  Break();
  ShowOnGround(openEffect);
  ReleaseHpBar();
  Start(BreakCo());
  return true;
}

Routine Barricade::BreakCo() {
  PlayClip("Die");
  co_await Seconds(0.1f);
  Unregister();
  CheckArea();
  // Leaves the "Die" clip a second to play, though the barricade is already out of the registry.
  node().DestroyAfter(1);
}

void Tower::Init() {
  // Either guard may be absent. Its copy then stays empty, which `OnFrame` and `OnDamage` both
  // check for.
  if (monster1) monster1Copy = SpawnMonster(monster1, TakeFreeUid(generatedMonsterUID), spawnPoint1->position());
  if (monster2) monster2Copy = SpawnMonster(monster2, TakeFreeUid(generatedMonsterUID), spawnPoint2->position());
  Structure::Init();
}

Ref<MonsterFSM> Tower::SpawnMonster(const Template& guard, int64_t uid, Vec3 spawnPosition) {
  constexpr float scaleAloft = 0.77f, coverDodge = 30;
  auto unit = PlaceEnemy(guard, spawnPosition, scaleAloft, uid);
  if (!unit) return {};
  unit->InitStat();
  WakeUp(unit);
  // The dodge bonus has no time limit, but it belongs to this unit. The copy made in
  // `GoDownMonster` is not given it.
  unit->DodgeBuff(coverDodge, MonsterFSM::unlimited);
  return unit;
}

void Tower::OnFrame() {
  // Set again in each frame, so that a guard is put back on its post whatever else moves it.
  if (monster1Copy) monster1Copy->node().SetPosition(spawnPoint1->position());
  if (monster2Copy) monster2Copy->node().SetPosition(spawnPoint2->position());
}

bool Tower::OnDamage(bool, const AttackAttributePtr& attackAttribute, Vec3) {
  if (isDestroy) return false;
  if (Withstands(*attackAttribute)) {
    DuplicatePoolObject(Pools::DamageEffect, position() + towardCamera);
    return true;
  }
  GlobalMethod::ABInstantiate(explosionEffect, position() + Vec3(0, 1, -1));
  // Runs before `BreakCo` destroys the tower. Guards that have died already are not brought back.
  for (const auto& guard : {monster1Copy, monster2Copy}) {
    if (guard && !guard->IsDead()) GoDownMonster(*guard);
  }
  ReleaseHpBar();
  Start(BreakCo());
  return true;
}

void Tower::GoDownMonster(MonsterFSM& guard) {
  constexpr float scaleOnFoot = 1.15f;
  const MonsterAttribute& row = GlobalData::instance->MonsterAttributeMap(guard.monsterId);
  const Template source = AssetBundleLoader::LoadPrefab(row.prefabName);
  // The copy comes from the monster table's prefab, not from the tower's template, and stands at
  // height 0 below its post under the same id.
  const auto fallen = PlaceEnemy(source, WithY(guard.position(), 0), scaleOnFoot, guard.myIndex);
  if (!fallen) return;
  fallen->node().name = row.name + "(" + keys::EnemyTeam + ")";
  fallen->monsterId = guard.monsterId;
  fallen->InitStat();
  fallen->Init();
  // Copied after both set-up calls, so that neither can overwrite it: a guard with 40 HP left
  // lands with 40.
  fallen->currentHP = guard.currentHP;
  fallen->RefreshHpBar();
  fallen->SetState(UnitState::OnDamage);
  // Comes last, because the id, position and HP are read from the old guard above. If no copy
  // could be made, the guard is left as it is.
  guard.ForceDestroy();
}

Routine Tower::BreakCo() {
  // A tower does not call `Break`, so the flag that turns away further hits is set here, before
  // the first wait.
  isDestroy = true;
  co_await Seconds(0.1f);
  Unregister();
  node().Destroy();
}
