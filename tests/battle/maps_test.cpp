// Every map that a stage or raid names is fought through by a party on its own.
#include "battle/stage/areas/fight_area.hpp"
#include "battle/stage/areas/monster_spawner.hpp"
#include "tests/support/stage_test.hpp"

namespace {

struct MapCase {
  std::string scene;
  Definition::Mode mode;
  int rowID;
  std::set<int> monsters;
  int boss;

  // Makes a failing case show up under its scene's name.
  friend void PrintTo(const MapCase& map, std::ostream* out) { *out << map.scene; }
};

std::vector<MapCase> MapCases() {
  const auto tables = DesignTables::Load(TablesInFolder("assets/tables"));
  std::vector<MapCase> maps;
  const auto add = [&](const auto& row, Definition::Mode mode, int id, int boss) {
    // A scene is fought once, under the first row that names it. Stages are added before raids, so
    // a raid on a stage's map is left out.
    if (std::ranges::count(maps, row.fileName, &MapCase::scene) > 0) return;
    maps.push_back({row.fileName, mode, id, {row.monsters.begin(), row.monsters.end()}, boss});
  };
  for (const auto& row : tables.stageAttributes) {
    if (row.stageNumber > 0) add(row, Definition::Mode::Stage, row.id, row.boss);
  }
  for (const auto& row : tables.raidAttributes) add(row, Definition::Mode::Raid, row.raidID, row.bossID);
  return maps;
}

class MapTest : public StageTest, public testing::WithParamInterface<MapCase> {};

TEST_P(MapTest, HoldsTheMonstersOfItsRowAndCanBeWon) {
  const MapCase& map = GetParam();
  SetDeck({1, 2, 3});
  // The row and mode have to be in the context before the scenes are added, since the battle is
  // set up from them.
  map.mode == Mode::Raid ? context().SetRaidID(map.rowID) : context().SetStageID(map.rowID);
  context().mode = map.mode;
  context().stageHpWeight = context().stageDefWeight = 0.5f;
  context().stageAttWeight = 0.1f;
  MakeWithParts("<stage-common name='StageCommon'/>");
  World::AddScene(Scene{map.scene});

  std::set<int> monsters, bosses;
  for (const auto& point : World::Root().GetAllBelow<MonsterSpawnPoint>(Among::All)) {
    (point->isBoss ? bosses : monsters).insert(point->monsterID);
    // A party that clears an area moves on, so a delayed spawner may bring its monsters too late
    // to be fought. It is accepted only where no area follows.
    const bool mayBeLeftBehind = point.As<MonsterSpawnerDelay>() && point->node().GetAbove<FightArea>()->nextFightArea;
    EXPECT_FALSE(mayBeLeftBehind) << point->monsterID;
  }
  // Sets drop repeats, so what counts is which monsters appear, not how many; one missing from
  // either side fails.
  EXPECT_EQ(monsters, map.monsters);
  EXPECT_EQ(bosses, std::set{map.boss});

  SitOutIntro();
  control().SetIsAutoSkill(true);
  ASSERT_TRUE(RunUntil([] { return stage().isSendEndBattle; }, 170));
  // An ended battle could also be a lost one, so the party must have reached the last area with
  // its hero alive.
  EXPECT_FALSE(FightArea::Current()->nextFightArea);
  EXPECT_TRUE(hero() && !hero()->IsDead());
}

INSTANTIATE_TEST_SUITE_P(Maps, MapTest, testing::ValuesIn(MapCases()),
                         [](const auto& info) { return info.param.scene; });

}  // namespace
