/*
 * Runs one stretch of a battle map from loading to hand-over. An area collects its spawn points
 * when it is created, loads the prefabs of the units that may appear in it, and then lets its
 * spawners fill it. Once no regular enemy is left, CheckGoToNextArea shows the gate and the
 * button, and both lead to MoveNextArea. The next area has to be loaded before the party is
 * carried over, and the field swept before the new spawners run. The lists of units, objects and
 * items are shared by the areas, so the test for a clear area looks at the whole field.
 */
#include "battle/stage/areas/fight_area.hpp"

#include "base/format.hpp"
#include "base/numbers.hpp"
#include "battle/roster/field/attackable.hpp"
#include "battle/roster/field/getable_item.hpp"
#include "battle/roster/field/object_spawner.hpp"
#include "battle/stage/areas/monster_spawner.hpp"
#include "battle/stage/areas/next_area_gate.hpp"
#include "battle/stage/buttons/btn_regen.hpp"
#include "battle/stage/camera/in_game_camara.hpp"
#include "battle/stage/hud/ingame_ui.hpp"
#include "battle/stage/modes/gw_monster_spawner.hpp"
#include "battle/stage/modes/mineral_spawner.hpp"
#include "battle/stage/modes/survival_monster_spawner.hpp"
#include "battle/stage/state/battle_kinds.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/surroundings.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/clock.hpp"
#include "net/server_message.hpp"

using Definition::Mode;

namespace {

// Local offsets by hero slot. SetHeroStartPosition checks its index against lineFormation alone
// and then reads either array, so both must keep the same length.
constexpr std::array wedgeFormation{Vec3(-1.05f, 0.1f, -0.7f), Vec3(0, 0.1f, 0), Vec3(1.05f, 0.1f, -0.7f)};
constexpr std::array lineFormation{Vec3(-0.91f, 0.1f, 1.84f), Vec3(-0.86f, 0.1f, 0.15f), Vec3(-0.74f, 0.1f, -1.58f)};
// The least time that a change of area takes; slow loading makes it longer.
constexpr float blackOutSeconds = 1.5f;

// Only the last character counts: "FightArea3" gives 3, and a name that is empty or ends in no
// digit gives 0.
int LastDigitOf(std::string_view name) {
  return !name.empty() && name.back() >= '0' && name.back() <= '9' ? name.back() - '0' : 0;
}

// Summoned units do not count: they neither keep an area from being clear nor get carried to the
// next one.
bool IsRegular(const MonsterFSM& unit, std::string_view team) { return unit.tag() == team && !unit.isSummonMonster; }

// Changes x alone, so the heroes keep their height and their spread in depth. The agent is off
// while its node jumps.
void CarryPartyTo(float x) {
  for (const Ref<MonsterFSM>& hero : MonsterFSM::All()) {
    if (!IsRegular(*hero, keys::MyTeam)) continue;
    const Vec3 from = hero->position();
    hero->navMeshAgent->SetEnabled(false);
    hero->node().SetPosition({x, from.y, from.z});
    hero->navMeshAgent->SetEnabled(true);
    // The gate takes control away from the heroes that reach it. It has to come back before
    // SetState, which a unit without control refuses.
    hero->SetEnableControl(true);
    hero->isGoingToDoor = false;
    hero->SetState(UnitState::Idle);
  }
}

void SweepField() {
  for (const Ref<Attackable>& object : Attackable::All()) object->DestoryObject();
  Attackable::attackableOjects.clear();
  for (const Ref<GetableItem>& item : GetableItem::All()) item->node().Destroy();
  GetableItem::getableItemMap.clear();
}

}  // namespace

// The camera holds the current area, so without a camera there is none.
Ref<FightArea> FightArea::Current() {
  return InGameCamara::instance ? InGameCamara::instance->currentFightArea : Ref<FightArea>();
}

void FightArea::OnCreate() {
  if (node().name == "FightArea1") startFightArea = this;
  mapNumber = LastDigitOf(node().name);

  // Points are numbered from 1 without gaps: after two finds the search is for HeroSpawnPoint3,
  // and the first missing number ends it.
  while (const auto point = node().Find(Format("HeroSpawnPoint/HeroSpawnPoint{0}", HeroSpawnPoints.size() + 1))) {
    HeroSpawnPoints.push_back(point);
    // The point must already be in the list, since SetHeroStartPosition falls back on the list's
    // own entry when no formation applies.
    point->SetLocalPosition(SetHeroStartPosition(CountOf(HeroSpawnPoints) - 1));
    point->Hide();
  }

  nextAreaGate = node().GetBelow<NextAreaGate>(Among::All);
  // Hiding leaves isOpendDoor false, so the gate can still be shown later.
  if (nextAreaGate) nextAreaGate->IsShow(false);
}

// Only computes a position and moves nothing. Slot 1 stands at (0, 0.1, 0) in a raid and at
// (-0.86, 0.1, 0.15) in a stage. Other modes, and slots past the third, keep the point's present
// place; at() throws for a slot that has no point.
Vec3 FightArea::SetHeroStartPosition(int index) const {
  if (HasIndex(lineFormation, index)) {
    switch (groundMode) {
      case Mode::Raid:
      case Mode::DefendingChanmpion:
      case Mode::GuildWar: return wedgeFormation[index];
      case Mode::Stage:
      case Mode::Mine: return lineFormation[index];
      default: break;
    }
  }
  return HeroSpawnPoints.at(index)->localPosition();
}

Routine FightArea::LoadAssetBundle() {
  std::set<std::string> loaded;
  for (const int id : MonsterIdsToLoad()) {
    const std::string name = GlobalData::instance->MonsterAttributeMap(id).prefabName;
    // Sorted out by prefab name rather than by id, as several ids may share one prefab. Id 0
    // stands for no monster and loads nothing.
    if (id != 0 && loaded.insert(name).second) co_await AssetBundleLoader::InitializePrefab(name);
  }
}

// May hold zeros and duplicates, which LoadAssetBundle filters out. Delayed spawners are included
// because their monsters appear after the loading is over.
std::vector<int> FightArea::MonsterIdsToLoad() const {
  const PlayerState& player = *ServerMessage::instance;
  const GlobalPropertie& context = *GlobalPropertie::instance;
  std::vector<int> ids;
  const auto addSpawnList = [&](int listID) {
    for (const auto* row : GlobalData::instance->GetMonsterSpawnList(listID)) ids.push_back(row->monsterID);
  };

  for (const int64_t uid : player.stageHeroUIDs) ids.push_back(ServerMessage::HeroInfoMap(uid).iD);
  for (const auto& spawner : node().GetAllBelow<MonsterSpawner>()) ids.push_back(spawner->monsterID);
  for (const auto& spawner : node().GetAllBelow<MonsterSpawnerDelay>()) ids.push_back(spawner->monsterID);
  if (context.mode == Mode::GuildWar && context.guildWarTileAttribute) {
    addSpawnList(context.guildWarTileAttribute->monsterListID);
  }
  if (context.mode == Mode::Survival) {
    ids.push_back(ServerMessage::HeroInfoMap(context.survivalHeroUID).iD);
    addSpawnList(context.survivalMonsterSetID);
  }
  // In these modes the opponents are other heroes, which no spawner or spawn list above names.
  if (context.mode == Mode::Survival || IsArenaMode(context.mode)) {
    for (const auto& [uid, rival] : player.vsHeroInfoMap) ids.push_back(rival.iD);
  }
  return ids;
}

void FightArea::SpawnMonsters() {
  for (const auto& spawner : node().GetAllBelow<MonsterSpawner>()) spawner->SpawnMonster();
  for (const auto& spawner : node().GetAllBelow<MonsterSpawnerDelay>()) spawner->SpawnMonster();
  // Emptied before the object spawners run and not after, so that nothing they enter here is lost.
  Attackable::attackableOjects.clear();
  for (const auto& spawner : node().GetAllBelow<ObjectSpawner>()) spawner->SpawnObject();
  StartModeSpawner();
}

void FightArea::StartModeSpawner() {
  // Generic because the three spawners are of unrelated types. One that is absent is passed over.
  const auto start = [](const auto& spawner) {
    if (spawner) spawner->Init();
  };
  switch (GlobalPropertie::CurrentMode()) {
    case Mode::GuildWar: return start(GwMonsterSpawner::instance);
    case Mode::Mine: return start(node().GetBelow<MineralSpawner>());
    case Mode::Survival: return start(SurvivalMonsterSpawner::instance);
    default: return;
  }
}

// A mine asks for more than dead enemies: one required object still standing, or one item not yet
// picked up, keeps it from being clear. Elsewhere neither matters.
bool FightArea::IsClearArea() const {
  const auto isEnemy = [](const Ref<MonsterFSM>& unit) { return IsRegular(*unit, keys::EnemyTeam); };
  if (std::ranges::any_of(MonsterFSM::All(), isEnemy)) return false;
  if (GlobalPropertie::CurrentMode() != Mode::Mine) return true;

  const auto isInTheWay = [](const Ref<Attackable>& object) { return object->isRequiredObject && !object->isDestroy; };
  return std::ranges::none_of(Attackable::All(), isInTheWay) && GetableItem::All().empty();
}

bool FightArea::CheckGoToNextArea() {
  if (!IsClearArea()) return true;
  if (!nextFightArea) return false;
  // True here does not mean that a gate was opened. It tells the caller only that this is not a
  // cleared last area, as it does above while enemies remain.
  if (!nextAreaGate || Surroundings::HasBattleEndStarted()) return true;
  nextAreaGate->IsShow(true);
  BtnRegen::instance->UnHide();
  return true;
}

// Once the end has begun, the party stays where the result finds it.
void FightArea::MoveNextArea() {
  if (Surroundings::HasBattleEndStarted()) return;
  // The gate and the button can both call this, and several heroes may reach the gate; isLeft lets
  // only the first call start the move. Without a next area the flag stays unset.
  if (nextFightArea && !std::exchange(isLeft, true)) Start(MoveNextAreaCo());
}

Routine FightArea::MoveNextAreaCo() {
  BtnRegen::instance->Hide();
  IngameUI::instance->ChangeScreenEffect();
  // Taken before the loading, so both times run together: loading for 0.4 seconds leaves 1.1 to
  // wait, and loading for 2 leaves none.
  const float blackUntil = Time::Now() + blackOutSeconds;
  co_await nextFightArea->LoadAssetBundle();
  co_await Until([blackUntil] { return Time::Now() >= blackUntil; });
  // The battle may have ended during the waits above, so the check in MoveNextArea no longer
  // suffices.
  if (Surroundings::HasBattleEndStarted()) co_return;

  CarryPartyTo(nextFightArea->HeroSpawnPoints.at(0)->position().x);
  // MonsterSpawner asks Current() whether to hold its unit or wake it, so the camera must change
  // areas before the spawning.
  InGameCamara::instance->SetFightArea(nextFightArea);
  // Comes before the spawning, or it would destroy the new area's objects as well.
  SweepField();
  nextFightArea->SpawnMonsters();
  // A kill or a pick-up during the fade may have brought it back.
  BtnRegen::instance->Hide();
}

// Size 0 resets only the label and leaves wall and gate where they are; sizes other than 0, 2, 3
// and 4 change nothing. With the default values a larger size moves the wall right and narrows it,
// from x 10 and scale 26 at size 2 to x 25 and scale 7 at size 4.
void FightArea::ChangeMapSize(int size) {
  const auto apply = [this](MapSize newSize, Vec3 wallPosition, Vec3 wallScale, Vec3 gatePosition) {
    mapSize = newSize;
    if (const Ref<Node> naviRight = node().Find("ColliderBox/NaviRight")) {
      naviRight->SetLocalPosition(wallPosition);
      naviRight->SetLocalScale(wallScale);
    }
    if (nextAreaGate) nextAreaGate->node().SetLocalPosition(gatePosition);
  };
  if (size == 0) mapSize = MapSize::None;
  if (size == 2) apply(MapSize::Size2, mapSize2Pos, mapSize2Scale, mapSize2GatePos);
  if (size == 3) apply(MapSize::Size3, mapSize3Pos, mapSize3Scale, mapSize3GatePos);
  if (size == 4) apply(MapSize::Size4, mapSize4Pos, mapSize4Scale, mapSize4GatePos);
}

// "FightArea2" looks for "FightArea3" under its own parent, or from the scene's root when it has
// no parent.
void FightArea::FindNextArea() {
  const Node& map = node().parent() ? *node().parent() : World::Root();
  nextFightArea = map.Find<FightArea>(Format("FightArea{0}", LastDigitOf(node().name) + 1));
}

// Asks the immediate spawners only; a boss on a MonsterSpawnerDelay does not count.
bool FightArea::FindBossTrigger() const {
  return std::ranges::any_of(node().GetAllBelow<MonsterSpawner>(), [](const auto& spawner) { return spawner->isBoss; });
}
