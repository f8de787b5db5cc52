#include "base/csv.hpp"
#include "base/files.hpp"
#include "base/strings.hpp"
#include "content/tables/global_data.hpp"
#include "content/tables/row_reader.hpp"

namespace {

template <class Row>
void Import(const TableSource& source, const std::string& fileName, std::vector<Row>& rows) {
  const CsvFile file = ParseCsv(fileName, source(fileName));
  rows.reserve(file.rows.size());
  for (const CsvRow& cells : file.rows) {
    RowReader reader(file, cells);
    rows.emplace_back(reader);
    reader.ExpectEnd();
  }
}

int VersionOf(const std::vector<ConfigAttribute>& config) {
  const auto row = std::ranges::find(config, "TableVersion", &ConfigAttribute::keyString);
  return row == config.end() ? 0 : ParseNumber<int>(row->valueString).value_or(0);
}

}  // namespace

TableSource TablesInFolder(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& fileName) {
    auto text = ReadFile(folder / fileName);
    if (!text) throw std::runtime_error("cannot read " + (folder / fileName).string());
    return std::move(*text);
  };
}

DesignTables DesignTables::Load(const TableSource& source) {
  DesignTables tables;
  Import(source, "monsters.csv", tables.monsterAttributes);
  Import(source, "items.csv", tables.itemAttributes);
  Import(source, "prices.csv", tables.priceAttributes);
  Import(source, "stages.csv", tables.stageAttributes);
  Import(source, "guild_dungeons.csv", tables.guildDungeonAttributes);
  Import(source, "raids.csv", tables.raidAttributes);
  Import(source, "account_levels.csv", tables.accountLevelAttributes);
  Import(source, "hero_levels.csv", tables.heroLevelAttributes);
  Import(source, "monster_stats.csv", tables.monsterStatAttributes);
  Import(source, "tutorial.csv", tables.tutorialAttributes);
  Import(source, "stiff_resistance.csv", tables.stiffResistanceAttributes);
  Import(source, "spawn_lists.csv", tables.monsterSpawnListAttributes);
  Import(source, "flags.csv", tables.flagAttributes);
  Import(source, "config.csv", tables.configAttributes);
  Import(source, "lucky_boxes.csv", tables.luckyBoxAttributes);
  Import(source, "cash_products.csv", tables.cashAttributes);
  Import(source, "day_quests.csv", tables.dayQuestAttributes);
  Import(source, "achievements.csv", tables.achievementsAttributes);
  Import(source, "arena_grades.csv", tables.arenaGradeAttributes);
  Import(source, "defending_champions.csv", tables.defendingChampionAttributes);
  Import(source, "defender_stages.csv", tables.defenderAttributes);
  Import(source, "item_groups.csv", tables.itemGroupAttributes);
  Import(source, "mines.csv", tables.mineAttributes);
  Import(source, "vip_levels.csv", tables.vipAttributes);
  Import(source, "recommend_rewards.csv", tables.recommendRewardAttributes);
  Import(source, "runes.csv", tables.runeAttributes);
  Import(source, "rune_levels.csv", tables.runeLevelAttributes);
  Import(source, "guild_war_tiles.csv", tables.guildWarTileAttributes);
  tables.version = VersionOf(tables.configAttributes);
  return tables;
}
