// The design data: every table of the game, and the look-ups by key.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.hpp"
#include "content/tables/item_rows.hpp"
#include "content/tables/quest_rows.hpp"
#include "content/tables/stage_rows.hpp"
#include "content/tables/unit_rows.hpp"

// A declaration is enough for the reference in TableFaults. Code that reads the fault's members
// needs the full type.
class CsvError;

// Gives the text of a table by its file name ("monsters.csv"), and throws when there is none.
using TableSource = std::function<std::string(const std::string& fileName)>;

TableSource TablesInFolder(std::filesystem::path folder);

// Told of each malformed table, which is then left empty, so that the others are read on.
using TableFaults = std::function<void(const CsvError& fault)>;

// The rows alone, in the order of their files.
struct DesignTables {
  // Throws CsvError for a malformed row, unless `onFault` is given.
  static DesignTables Load(const TableSource& source, const TableFaults& onFault = {});

  // Stays 0 unless something sets it. InitVariable carries it over together with the rows.
  int version = 0;
  // Inside a GlobalData the maps hold addresses of these elements, as of those in the other keyed
  // tables, so adding, removing or reordering rows there calls for a new InitVariable.
  std::vector<MonsterAttribute> monsterAttributes;
  std::vector<ItemAttribute> itemAttributes;
  std::vector<PriceAttribute> priceAttributes;
  std::vector<StageAttribute> stageAttributes;
  std::vector<GuildDungeonAttribute> guildDungeonAttributes;
  std::vector<RaidAttribute> raidAttributes;
  std::vector<AccountLevelAttribute> accountLevelAttributes;
  std::vector<HeroLevelAttribute> heroLevelAttributes;
  std::vector<MonsterStatAttribute> monsterStatAttributes;
  std::vector<TutorialAttribute> tutorialAttributes;
  std::vector<StiffResistanceAttribute> stiffResistanceAttributes;
  // Rows that share an id form one list, which GetMonsterSpawnList gathers.
  std::vector<MonsterSpawnListAttribute> monsterSpawnListAttributes;
  std::vector<FlagAttribute> flagAttributes;
  // Values are kept as text; ConfigAttributeMapToInt parses one each time it is asked.
  std::vector<ConfigAttribute> configAttributes;
  std::vector<LuckyBoxAttribute> luckyBoxAttributes;
  // A GlobalData sorts these by `sort` when it takes them, and does the same with the two quest
  // tables below.
  std::vector<CashAttribute> cashAttributes;
  std::vector<QuestAttribute> dayQuestAttributes;
  std::vector<QuestAttribute> achievementsAttributes;
  std::vector<ArenaGradeAttribute> arenaGradeAttributes;
  std::vector<DefendingChampionAttribute> defendingChampionAttributes;
  std::vector<DefenderAttribute> defenderAttributes;
  std::vector<ItemGroupAttribute> itemGroupAttributes;
  std::vector<MineAttribute> mineAttributes;
  std::vector<VIPAttribute> vipAttributes;
  // GlobalData has no map or look-up for these rows, so they are read by walking the vector.
  std::vector<RecommendRewardAttribute> recommendRewardAttributes;
  std::vector<RuneAttribute> runeAttributes;
  std::vector<RuneLevelAttribute> runeLevelAttributes;
  std::vector<GuildWarTileAttribute> guildWarTileAttributes;
};

// Owns the rows through its base and adds a map for each keyed table. Rows are handed out as
// pointers and references into the store, which last until it is destroyed or InitVariable gives
// it new tables. The aliases let a row type be named through the class as well.
class GlobalData : public DesignTables {
 public:
  using MonsterAttribute = ::MonsterAttribute;
  using ItemAttribute = ::ItemAttribute;
  using PriceAttribute = ::PriceAttribute;
  using StageAttribute = ::StageAttribute;
  using GuildDungeonAttribute = ::GuildDungeonAttribute;
  using RaidAttribute = ::RaidAttribute;
  using AccountLevelAttribute = ::AccountLevelAttribute;
  using HeroLevelAttribute = ::HeroLevelAttribute;
  using MonsterStatAttribute = ::MonsterStatAttribute;
  using TutorialAttribute = ::TutorialAttribute;
  using StiffResistanceAttribute = ::StiffResistanceAttribute;
  using MonsterSpawnListAttribute = ::MonsterSpawnListAttribute;
  using FlagAttribute = ::FlagAttribute;
  using ConfigAttribute = ::ConfigAttribute;
  using LuckyBoxAttribute = ::LuckyBoxAttribute;
  using CashAttribute = ::CashAttribute;
  using QuestAttribute = ::QuestAttribute;
  using ArenaGradeAttribute = ::ArenaGradeAttribute;
  using DefendingChampionAttribute = ::DefendingChampionAttribute;
  using DefenderAttribute = ::DefenderAttribute;
  using ItemGroupAttribute = ::ItemGroupAttribute;
  using MineAttribute = ::MineAttribute;
  using VIPAttribute = ::VIPAttribute;
  using RecommendRewardAttribute = ::RecommendRewardAttribute;
  using RuneAttribute = ::RuneAttribute;
  using RuneLevelAttribute = ::RuneLevelAttribute;
  using GuildWarTileAttribute = ::GuildWarTileAttribute;

  // Holds pointers it does not own, into the vectors of the same object. Flags and config rows are
  // the two tables whose key is not an int.
  template <class Row, class Key = int>
  using RowMap = OrderedMap<Key, const Row*>;

  // The game's store, absent until it is created.
  static std::unique_ptr<GlobalData> instance;
  // Loads `instance`. A store that is already live keeps its tables.
  static void Create(const TableSource& source);

  // Runs InitVariable, so a store is sorted and indexed as soon as it exists. Moving the tables in
  // spares a copy of all the rows.
  explicit GlobalData(DesignTables tables);
  // A member-wise copy would leave the new maps pointing at the rows of the old object. With the
  // copies deleted there is no implicit move either.
  GlobalData(const GlobalData&) = delete;
  GlobalData& operator=(const GlobalData&) = delete;
  ~GlobalData();

  // Takes the tables, puts products and quests in display order and rebuilds the maps.
  static void InitVariable(GlobalData& to, DesignTables from);

  // These answer an absent key with the table's first row. Ask the map to learn whether a key exists.
  const MonsterAttribute& MonsterAttributeMap(int monsterId) const;
  const ItemAttribute& ItemAttributeMap(int itemId) const;
  // Rules::ItemEnchantStones asks here for the level to be reached, enchantLv + 1.
  const PriceAttribute& PriceAttributeMap(int lv) const;
  const StageAttribute& StageAttributeMap(int stageId) const;
  const RaidAttribute& RaidAttributeMap(int id) const;
  const AccountLevelAttribute& AccountLevelAttributeMap(int lv) const;
  // Also read with a skill level in place of a hero level, by Rules::SkillUpgradePrice.
  const HeroLevelAttribute& HeroLevelAttributeMap(int lv) const;
  const MonsterStatAttribute& MonsterStatAttributeMap(int lv) const;
  const TutorialAttribute& TutorialAttributeMap(int index) const;
  // The match is exact: a deviation beyond the table gets the first row, not the nearest one.
  const StiffResistanceAttribute& StiffResistanceAttributeMap(int levelDeviation) const;
  const LuckyBoxAttribute& LuckyBoxAttributeMap(int id) const;
  const CashAttribute& CashAttributeMap(int id) const;
  const QuestAttribute& DayQuestAttributeMap(int id) const;
  const QuestAttribute& AchievementsAttributesMap(int id) const;
  const DefendingChampionAttribute& DefendingChampionAttributeMap(int dayOfWeek) const;
  // A stage without a defender row still gets one, the table's first, so check
  // defenderAttributeMap where that matters.
  const DefenderAttribute& DefenderAttributeMap(int stageID) const;

  // These answer an absent key with null.
  const GuildDungeonAttribute* GuildDungeonAttributeMap(int id) const;
  // A wider argument is narrowed to 16 bits before the look-up: 65537 would ask for id 1.
  const FlagAttribute* FlagAttributeMap(int16_t id) const;
  const ArenaGradeAttribute* ArenaGradeAttributeMap(int grade) const;
  const ItemGroupAttribute* ItemGroupAttributeMap(int id) const;
  const MineAttribute* MineAttributeMap(int id) const;
  const VIPAttribute* VIPAttributeMap(int level) const;
  const RuneAttribute* RuneAttributeMap(int id) const;
  // Rules::RuneMaxExp turns the null of a missing level into 0.
  const RuneLevelAttribute* RuneLevelAttributeMap(int lv) const;
  const GuildWarTileAttribute* GuildWarTileAttributeMap(int id) const;

  // Empty for an absent key.
  std::string ConfigAttributeMap(const std::string& keyString) const;
  int ConfigAttributeMapToInt(const std::string& keyString, int defaultNumber) const;

  // Points at the store's own vector, so nothing is copied.
  const std::vector<QuestAttribute>* GetQuestAttribute(Definition::QuestType questType) const;
  // The vector belongs to the caller, the rows it points at to the store.
  std::vector<const MonsterSpawnListAttribute*> GetMonsterSpawnList(int monsterListID) const;
  // What an enchant level adds to one of an item's stats.
  static float GetItemEnchantValue(int level, float statValue);

  // Filled by InitVariable, like the maps below. A new keyed table needs its vector, its map and
  // its line there.
  RowMap<MonsterAttribute> monsterAttributeMap;
  RowMap<ItemAttribute> itemAttributeMap;
  RowMap<PriceAttribute> priceAttributeMap;
  RowMap<StageAttribute> stageAttributeMap;
  RowMap<GuildDungeonAttribute> guildDungeonAttributeMap;
  RowMap<RaidAttribute> raidAttributeMap;
  RowMap<AccountLevelAttribute> accountLevelAttributeMap;
  RowMap<HeroLevelAttribute> heroLevelAttributeMap;
  RowMap<MonsterStatAttribute> monsterStatAttributeMap;
  RowMap<TutorialAttribute> tutorialAttributeMap;
  RowMap<StiffResistanceAttribute> stiffResistanceAttributeMap;
  // The key type must match FlagAttribute::id, from which Index deduces it.
  RowMap<FlagAttribute, int16_t> flagAttributeMap;
  // Keyed by the trimmed text, while the row itself still holds the key as it was read.
  RowMap<ConfigAttribute, std::string> configAttributeMap;
  RowMap<LuckyBoxAttribute> luckyBoxAttributeMap;
  RowMap<CashAttribute> cashAttributeMap;
  RowMap<QuestAttribute> dayQuestAttributesMap;
  RowMap<QuestAttribute> achievementsAttributesMap;
  RowMap<ArenaGradeAttribute> arenaGradeAttributeMap;
  RowMap<DefendingChampionAttribute> defendingChampionAttributeMap;
  RowMap<DefenderAttribute> defenderAttributeMap;
  RowMap<ItemGroupAttribute> itemGroupAttributeMap;
  // This map and the four below keep the first row of a repeated key; those above keep the last.
  RowMap<MineAttribute> mineAttributeMap;
  RowMap<VIPAttribute> vipAttributeMap;
  RowMap<RuneAttribute> runeAttributeMap;
  RowMap<RuneLevelAttribute> runeLevelAttributeMap;
  RowMap<GuildWarTileAttribute> guildWarTileAttributeMap;
};
