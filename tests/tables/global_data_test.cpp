/*
 * Checks how design tables are read from CSV and how lookups answer. Most tests take the shipped
 * tables and put their own rows under one file's real header, so a changed column layout shows up
 * here too. The import tests number the columns to see which field each one reaches, or expect an
 * error that names the place. The lookup tests then cover absent keys, repeated keys, sorting and
 * trimming, which differ from table to table.
 */
#include "content/tables/global_data.hpp"

#include <gmock/gmock.h>

#include "base/csv.hpp"
#include "base/log.hpp"
#include "base/strings.hpp"

namespace {

using namespace Definition;
using testing::ElementsAre;
using testing::HasSubstr;

const TableSource shipped = TablesInFolder("assets/tables");

// The shipped tables, with other rows under the header of one.
TableSource WithRows(std::string fileName, std::string rows) {
  // Captures by value, since the returned source is called after the arguments are gone.
  return [=](const std::string& name) {
    const std::string text = shipped(name);
    return name == fileName ? text.substr(0, text.find('\n') + 1) + rows : text;
  };
}

GlobalData LoadWithRows(std::string fileName, std::string rows) {
  return GlobalData(DesignTables::Load(WithRows(fileName, rows)));
}

// A row in which each column holds its own number, but for the enums, which are told by their headings.
GlobalData LoadNumberedRow(const std::string& fileName) {
  std::string row;
  int column = 0;
  for (const std::string& heading : ParseCsv(fileName, shipped(fileName)).header) {
    // An enum would refuse a number, so its cell stays empty, but it still counts: the column
    // after an enum in column 4 holds 5.
    const bool isEnum = heading.find("Type") != std::string::npos || heading == "gender" || heading == "difficulty" ||
                        heading == "entryCondition" || heading.starts_with("equip");
    ++column;
    // The leading space shows which text fields are trimmed: column 7 arrives as "7", column 8 as
    // " 8".
    row += (isEnum ? "" : " " + std::to_string(column)) + ",";
  }
  // Drops the last comma, which would otherwise add a column that the header lacks.
  row.pop_back();
  return LoadWithRows(fileName, row);
}

TEST(Import, SpreadsAMonstersColumnsOverItsSlots) {
  const MonsterAttribute row = LoadNumberedRow("monsters.csv").monsterAttributes.at(0);
  EXPECT_EQ(row.prefabName, "7");
  EXPECT_EQ(row.iconName, " 8");
  // From the second slot on, the slots lie 13 columns apart: 31, 44, up to 31 + 6 * 13 = 109. The
  // first slot has a layout of its own.
  EXPECT_THAT(row.attackCounts, ElementsAre(21, 31, 44, 57, 70, 83, 96, 109));
  // The first slot has no such column and stays 0.
  EXPECT_THAT(row.attackSps, ElementsAre(0, 37, 50, 63, 76, 89, 102, 115));
  EXPECT_EQ(row.attackIcons[0], " 27");
  // Joined, the two are empty only if both are.
  EXPECT_EQ(row.attackName[0] + row.attackExplains[0], "");
  EXPECT_EQ(row.awakePrices[8], 145);
  EXPECT_EQ(row.uiScale, 146);
}

TEST(Import, FollowsTheColumnsWhereTheyDifferFromTheFields) {
  const StageAttribute stage = LoadNumberedRow("stages.csv").stageAttributes.at(0);
  EXPECT_THAT(stage.monsters, ElementsAre(11, 12, 13));
  // The values stand in every other column, so reading three neighbours would give 19, 20, 21.
  EXPECT_THAT(stage.stageQuestValues, ElementsAre(19, 21, 23));
  EXPECT_EQ(stage.rewardItemGroupID, 29);

  const MineAttribute mine = LoadNumberedRow("mines.csv").mineAttributes.at(0);
  EXPECT_THAT(mine.stoneDefenses, ElementsAre(12, 14, 16, 18, 20));
  EXPECT_EQ(mine.useStamina, 21);

  EXPECT_THAT(LoadNumberedRow("items.csv").itemAttributes.at(0).values, ElementsAre(13, 15, 17, 19));
  EXPECT_EQ(LoadNumberedRow("item_groups.csv").itemGroupAttributes.at(0).itemRatioList[11], 36);
  EXPECT_EQ(LoadNumberedRow("guild_war_tiles.csv").guildWarTileAttributes.at(0).rewardCount, 5);
}

TEST(Import, NamesTheFileLineAndColumnOfAMalformedRow) {
  const std::array<const char*, 3> cases[] = {
      {"hero_levels.csv", "1,10,1,1,1,5\n2,1.5,1,1,1,5", "hero_levels.csv:3:2: exp must be an integer"},
      {"hero_levels.csv", "1,10,nan,1,1,5", "hero_levels.csv:2:3: addAtk must be a number"},
      {"runes.csv", "1,Earth,icon,MaxHp,5", "runes.csv:2:2: runeType must be one of None, Water, Fire, Nature"},
      {"flags.csv", "40000,Lion,icon", "flags.csv:2:1:"},
      {"spawn_lists.csv", "1,2,0,maybe", "spawn_lists.csv:2:4:"}};
  for (const auto& [file, rows, message] : cases) {
    EXPECT_THAT([&] { LoadWithRows(file, rows); }, testing::ThrowsMessage<CsvError>(testing::StartsWith(message)));
  }
  // One header lacks a column and the other has one too many. Each row fits its own header, so it
  // is the header that is refused. WithRows cannot build these, as it keeps the shipped header.
  for (const char* table : {"id,name\n1,Lion", "id,name,icon,extra\n1,Lion,icon,0"}) {
    const auto source = [&](const std::string& name) { return name == "flags.csv" ? table : shipped(name); };
    EXPECT_THROW(DesignTables::Load(source), CsvError) << table;
  }
}

TEST(GlobalData, AnswersAbsentAndRepeatedKeysByEachTablesRule) {
  std::vector<std::string> warnings;
  const Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view text) {
    if (level == Log::Level::Warning) warnings.emplace_back(text);
  });
  const GlobalData levels = LoadWithRows("monster_stats.csv", "5,1,1,1\n6,2,2,2\n5,3,3,3");
  EXPECT_EQ(levels.MonsterStatAttributeMap(5).addAtk, 3);
  // An absent key gets the first row of the file, with addAtk 1, and not the entry under key 5,
  // which the last row replaced with 3.
  EXPECT_EQ(levels.MonsterStatAttributeMap(99).addAtk, 1);
  EXPECT_EQ(levels.monsterStatAttributeMap.begin()->first, 5);

  const GlobalData runes = LoadWithRows("rune_levels.csv", "1,10,1\n1,20,1");
  EXPECT_EQ(runes.RuneLevelAttributeMap(1)->maxExp, 10);
  // Here an absent key gives null instead of a fallback row, so callers must check.
  EXPECT_EQ(runes.RuneLevelAttributeMap(2), nullptr);

  // With no rows to fall back on, the answer is a blank record.
  EXPECT_EQ(LoadWithRows("prices.csv", "").PriceAttributeMap(1).lv, 0);
  // The second key equals the first once its spaces are trimmed, so it counts as a repeat.
  const GlobalData config = LoadWithRows("config.csv", "key,1\n key ,2");
  EXPECT_EQ(config.ConfigAttributeMap("key"), "2");
  // The sink refers to local variables, so it must be gone before they are.
  Log::SetSink(previous);
  // A table that the packer would refuse still reads by its rule, but says so.
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("monsterStatAttributes holds the key 5 twice; the last row counts"),
                                    HasSubstr("runeLevelAttributes holds the key 1 twice; the first row counts"),
                                    HasSubstr("configAttributes holds the key key twice; the last row counts")));
}

TEST(GlobalData, SortsQuestsBeforeItFallsBackOnTheFirst) {
  // Fills the 17 columns after id and sort with empty cells.
  const std::string rest(17, ',');
  const GlobalData data = LoadWithRows("day_quests.csv", "1,30" + rest + "\n2,-5" + rest + "\n3,10" + rest);
  // Sorted by -5, 10, 30, the ids run 2, 3, 1, so the fallback is quest 2, although quest 1 comes
  // first in the file.
  EXPECT_EQ(data.DayQuestAttributeMap(99).id, 2);
  EXPECT_EQ(data.DayQuestAttributeMap(1).sort, 30);
  EXPECT_EQ(data.GetQuestAttribute(QuestType::Day)->back().id, 1);
  EXPECT_EQ(data.GetQuestAttribute(static_cast<QuestType>(2)), nullptr);
}

TEST(GlobalData, TrimsStoredConfigKeysOnly) {
  const GlobalData data = LoadWithRows("config.csv", " padded , 42 \nminus,-3\nfraction,1.5\nempty,\nhuge,2147483648");
  EXPECT_EQ(data.ConfigAttributeMap("padded"), " 42 ");
  // The key asked for is not trimmed, so a trailing space misses, and a miss gives an empty text.
  EXPECT_EQ(data.ConfigAttributeMap("padded "), "");
  EXPECT_EQ(data.ConfigAttributeMapToInt("padded", 7), 42);
  EXPECT_EQ(data.ConfigAttributeMapToInt("minus", 7), -3);
  // The default stands in for anything that is not a whole int: 2147483648 is one past the
  // largest.
  for (const char* key : {"fraction", "empty", "huge", "absent"})
    EXPECT_EQ(data.ConfigAttributeMapToInt(key, 7), 7) << key;
}

TEST(GlobalData, GathersASpawnListFromScatteredRows) {
  // List 1 keeps the order of its rows, 10 then 30, though list 2 stands between them. The flag is
  // read in either case.
  const GlobalData data = LoadWithRows("spawn_lists.csv", "1,10,0,false\n2,20,0,false\n1,30,0,TRUE");
  const auto list = data.GetMonsterSpawnList(1);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1]->monsterID, 30);
  EXPECT_TRUE(list[1]->isBoss);
  EXPECT_TRUE(data.GetMonsterSpawnList(3).empty());
}

TEST(GlobalData, KeepsTheFirstStore) {
  GlobalData::Create(WithRows("config.csv", "TableVersion,4"));
  // Changes nothing while a store exists, so the version stays 4.
  GlobalData::Create(WithRows("config.csv", "TableVersion,5"));
  EXPECT_EQ(GlobalData::instance->version, 4);
  // Otherwise a later test's Create would keep this store.
  GlobalData::instance.reset();
}

}  // namespace
