// Allies for a limited time: summoned creatures and enslaved enemies.
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"

namespace {

// Brings fighters to a unit's side for a limited time. SummonMonster retires the previous summon,
// waits, and calls EnterSummonMonster, which builds a body, links it to its summoner, registers it
// and starts it. MakeSlave instead converts an existing enemy by changing its tag and layer. Both
// ways mark the unit as a summon and end with MinusHpToDie limiting its life.
constexpr float summonDistance = 2;
constexpr int64_t summonIndexOffset = 100;
constexpr float enslavedFlashSeconds = 0.3f;

Ref<MonsterFSM> CreateSummon(const MonsterFSM& summoner, int monsterID, Vec3 point) {
  const MonsterAttribute* row = ValueOr(GlobalData::instance->monsterAttributeMap, monsterID);
  if (!row) return {};
  // The two sides face opposite ways, 90 degrees for MyTeam and 270 for any other tag.
  const Quat facing = FromYaw(summoner.tag() == keys::MyTeam ? 90 : 270);
  const Ref<Node> body = GlobalMethod::ABInstantiate(AssetBundleLoader::LoadPrefab(row->prefabName), point, facing);
  if (!body) return {};
  body->SetLocalScale(Definition::HERO_SCALE);
  body->tag = summoner.tag();
  return body->Get<MonsterFSM>();
}

}  // namespace

Routine MonsterFSM::SummonMonster(AttackCasePtr used) {
  // A unit has one summon at a time, so a living one dies first, even if the case has no record
  // for a new one.
  if (summonMonsterFSM && summonMonsterFSM->state() != State::Die) {
    summonMonsterFSM->SetNetState(State::Die);
    summonMonsterFSM->EnterDieState();
  }
  if (used->attackAttributes.empty()) co_return;
  const AttackAttribute& record = *used->attackAttributes.front();
  co_await Seconds(record.summonMonsterDelayTime);

  monsterAttack->StartAttackCool(used->attackIndex, true);
  monsterAttack->isGeneratingDamage = true;
  EnterSummonMonster(record.summonMonsterID, record.summonMonsterLifeTime);
}

void MonsterFSM::EnterSummonMonster(int monsterID, float lifeTime, Vec3 spawnPosition) {
  // A point at the origin is read as no point given. A unit at x = 3 facing along x then summons
  // at x = 5.
  if (WithinRange(spawnPosition, Vec3(0), 1e-5f)) spawnPosition = position() + node().forward() * summonDistance;
  const Ref<MonsterFSM> summon = CreateSummon(*this, monsterID, spawnPosition);
  if (!summon) return;
  DuplicatePoolObject(Pools::SpawnEffect, spawnPosition);

  summonMonsterFSM = summon;
  summon->isSummonMonster = true;
  summon->summoner = this;
  // Unit 7 gives its summon the index -107, the same each time, hence the look-up of the current
  // holder below.
  summon->myIndex = -myIndex - summonIndexOffset;
  const Ref<MonsterFSM> holder = Registered(summon->myIndex);
  // A living holder keeps the index, and the new summon is then not registered; a dead one is
  // replaced.
  if (!holder || holder->IsDead()) summon->Register();

  summon->heroInfo.lv = heroInfo.lv;
  summon->monsterId = monsterID;
  summon->InitStat();
  summon->node().SetLayerOfAll(node().layer);
  summon->Init();
  summon->StartState();
  summon->MinusHpToDie(lifeTime);
}

bool MonsterFSM::MakeSlave(float lifeTime, const std::string& iconName) {
  if (isBoss || tag() != keys::EnemyTeam) return false;
  // Leaving the register and the check for the end of the battle both happen while the unit still
  // has its enemy tag.
  Unregister();
  CheckEndGame();

  isSummonMonster = true;
  node().tag = keys::MyTeam;
  node().layer = Layer(keys::MyTeam);
  // The old target was chosen as an enemy of the former side, so it is dropped.
  SetNearestEnemy({});
  MinusHpToDie(lifeTime);
  Start(ChangeColor(Colors::magenta, enslavedFlashSeconds));
  ChangeHpBarSprite(false);
  SetEnableControl(true);
  SetState(State::Idle);
  if (hpBar) hpBar->addBuffIcon(iconName, 0);
  return true;
}
