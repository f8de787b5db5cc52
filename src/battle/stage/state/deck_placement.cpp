// Where the heroes of both sides stand when a battle begins.
#include "base/numbers.hpp"
#include "battle/stage/camera/in_game_camara.hpp"
#include "battle/stage/state/battle_kinds.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/time/random.hpp"
#include "engine/time/tween.hpp"
#include "net/server_message.hpp"

using Definition::Mode;

namespace {

// The own deck fills the points from 0, which leaves it 0 to 2 before it would reach the opposing
// side's.
constexpr int firstOpposingPoint = 3;
constexpr float runInDistance = 110;
// Both the length of the slide and the wait for it, which have to agree.
constexpr float runInSeconds = 3;

// Absent when the first area has too few, and then the hero stays out of the battle.
Ref<Node> HeroPoint(int index) {
  const auto& points = FightArea::startFightArea->HeroSpawnPoints;
  return HasIndex(points, index) ? points[index] : Ref<Node>();
}

}  // namespace

void StagePropertie::SpawnMyTeamHero() {
  // The test decks were filled by SetTestMode, so this has to come before the map is cleared.
  if (isTestMode) return SpawnTestModeMyTeamHero();
  // Survival places the own hero and the rivals in one go.
  if (GlobalPropertie::CurrentMode() == Mode::Survival) return SpawnSurvivalHero();

  MyTeamHeroIds.clear();
  for (const int64_t uid : ServerMessage::instance->stageHeroUIDs) {
    if (uid != 0) MyTeamHeroIds[uid] = ServerMessage::HeroInfoMap(uid).iD;
  }
  PlaceOwnDeck();
}

void StagePropertie::SpawnEnemyTeamHero() {
  // Cleared ahead of the mode check, so outside the arenas no opponents of an earlier battle
  // remain.
  EnemyTeamHeroIds.clear();
  if (!IsArenaMode(GlobalPropertie::CurrentMode())) return;
  for (const auto& [uid, hero] : ServerMessage::instance->vsHeroInfoMap) {
    if (hero.iD != 0) EnemyTeamHeroIds[uid] = hero.iD;
  }
  PlaceOpposingDeck();
}

void StagePropertie::PlaceOwnDeck() {
  int index = 0;
  for (const auto& [uid, heroId] : MyTeamHeroIds) {
    const Ref<Node> point = HeroPoint(index++);
    // The index only grows, so past the last point no later hero would find a place either.
    if (!point) return;
    const Ref<MonsterFSM> hero = SpawnHero(heroId, uid, point->position(), keys::MyTeam);
    // Only in Stage mode do the heroes run in; elsewhere they stand on their points at once.
    if (hero && GlobalPropertie::CurrentMode() == Mode::Stage) Start(InitDerectioin(hero));
  }
}

void StagePropertie::PlaceOpposingDeck() {
  int index = firstOpposingPoint;
  for (const auto& [uid, heroId] : EnemyTeamHeroIds) {
    if (const Ref<Node> point = HeroPoint(index++)) SpawnHero(heroId, uid, point->position(), keys::EnemyTeam);
  }
}

void StagePropertie::SpawnSurvivalHero() {
  // Places one hero, turned the way its point faces, and opens its score at 0. Without a point
  // there is neither a unit nor a score entry, and the scores are what the end of the run reports.
  const auto enter = [this](int64_t uid, int heroId, int pointIndex, const char* team) -> Ref<MonsterFSM> {
    const Ref<Node> point = HeroPoint(pointIndex);
    if (!point) return {};
    survivalScoreMap[uid] = 0;
    return SpawnHero(heroId, uid, point->position(), team, false, point->angles().y);
  };

  survivalScoreMap.clear();
  const MsgStruct::HeroInfo own = ServerMessage::HeroInfoMap(GlobalPropertie::instance->survivalHeroUID);
  const int ownPoint = Random::Range(0, CountOf(FightArea::startFightArea->HeroSpawnPoints));
  InGameCamara::instance->FollowHeroImediatly(enter(own.uID, own.iD, ownPoint, keys::MyTeam));

  int index = 0;
  for (const auto& [uid, rival] : ServerMessage::instance->vsHeroInfoMap) {
    // Steps over the point drawn for the own hero. With that at 1, three rivals get 0, 2 and 3;
    // the index passes it once, so one step is enough.
    if (index == ownPoint) ++index;
    enter(uid, rival.iD, index++, keys::Solo);
  }
}

Routine StagePropertie::InitDerectioin(Ref<MonsterFSM> monsterFSM) {
  // Read before the hero is moved away, as this is the place to which it must return.
  const Vec3 goal = monsterFSM->position();
  const Ref<NavAgent> agent = monsterFSM->Get<NavAgent>();
  monsterFSM->SetEnableControl(true);
  // The hero is frozen for its run, and this routine does not lift that when it ends.
  monsterFSM->SetState(UnitState::Freeze);

  // The run starts far outside the walkable ground.
  agent->SetEnabled(false);
  // From a goal at x = 40 the hero starts at -70 and slides back to 40. Only x is animated, which
  // suits a shift along that axis.
  monsterFSM->node().Move(-runInDistance * Axis::right);
  Tween::Move(monsterFSM->node(), Tween::X, goal.x, runInSeconds).Eased(Ease::OutQuart);
  monsterFSM->PlayAnimation("Run");
  co_await Seconds(runInSeconds);

  // The hero may have gone during the wait.
  if (!monsterFSM) co_return;
  agent->SetEnabled(true);
  // Needs the agent enabled again, and uses the remembered goal rather than wherever the slide
  // left the hero.
  agent->Warp(goal);
  monsterFSM->PlayAnimation("Idle");
}

// Loads the prefabs one after another by the names of their enum values, the same names that
// SetTestMode looks for in the table.
Routine StagePropertie::PreloadTestDecksCo() {
  for (const HeroName name : testMyTeamHeroIds) co_await AssetBundleLoader::InitializePrefab(EnumName(name));
  for (const HeroName name : testEnemyTeamHeroIds) co_await AssetBundleLoader::InitializePrefab(EnumName(name));
}

// Sets up a battle from the test settings instead of the server's decks. It places the opposing
// side itself, while the own side waits for SpawnMyTeamHero.
void StagePropertie::SetTestMode() {
  for (const MonsterAttribute& row : GlobalData::instance->monsterAttributes) {
    // Rows whose prefab is not a known hero name are passed over; if two rows share a name, the
    // later one counts.
    const std::optional<HeroName> name = ParseEnum<HeroName>(row.prefabName);
    if (name && row.heroType == Definition::HeroType::Hero && row.id != 0) heroIds[*name] = row.id;
  }

  // A name without a row gets the id 0, which spawns nobody.
  int64_t uid = 0;
  // The counter runs on through both decks, so no uid occurs twice: three own heroes get 1 to 3,
  // and the opponents start at 4.
  for (const HeroName name : testMyTeamHeroIds) MyTeamHeroIds[++uid] = ValueOr(heroIds, name);
  for (const HeroName name : testEnemyTeamHeroIds) EnemyTeamHeroIds[++uid] = ValueOr(heroIds, name);

  GlobalPropertie::instance->mode = testMode;
  GlobalPropertie::instance->SetStageID(testStage);
  SpawanTestModeEnemyTeamHero();
}

void StagePropertie::SpawanTestModeEnemyTeamHero() { PlaceOpposingDeck(); }

void StagePropertie::SpawnTestModeMyTeamHero() {
  // A mode that is not listed places no own heroes.
  switch (testMode) {
    case Mode::Stage:
    case Mode::Arena:
    case Mode::Raid:
    case Mode::Mine:
    case Mode::EliteArena:
    case Mode::GuildWar: return PlaceOwnDeck();
    case Mode::Survival:
      for (const auto& [uid, heroId] : MyTeamHeroIds) SpawnSurvivalHeroTest(uid, heroId);
      return;
    default: return;
  }
}

// Each call takes the next seat, even when the hero then finds no place. Seat 0 plays for the own
// team and seats 1 to 3 are rivals, though they too come from the own test deck; a fifth hero is
// left out.
void StagePropertie::SpawnSurvivalHeroTest(int64_t heroUID, int heroID) {
  static const std::array<DataStruct::PlayerInfo, 4> players{
      {{"Player", "#FFFFFFFF"}, {"Bot1", "#3BB4CCFF"}, {"Bot2", "#AD5AC5FF"}, {"Bot3", "#0FBC49FF"}}};
  const int seat = tempHeroCount++;
  const Ref<Node> point = HeroPoint(seat);
  if (!HasIndex(players, seat) || !point) return;
  // Stands in for the player names that the result of a real match would be listed under.
  ServerMessage::instance->vsUserNameMap[heroUID] = players[seat];
  SpawnHero(heroID, heroUID, point->position(), seat == 0 ? keys::MyTeam : keys::Solo);
}
