/*
 * Keeps the loaded design tables as vectors of rows and answers look-ups by key through maps of
 * pointers into them. Create fills the shared instance once; the constructor hands the tables to
 * InitVariable, which sorts, moves and then indexes them. Since the maps point at rows instead of
 * copying them, the vectors must keep their size and order afterwards. A look-up that misses gives
 * the first row, null or a default, depending on the table.
 */
#include "content/tables/global_data.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/strings.hpp"

namespace {

// The packer refuses a key given twice; a table that holds one all the same is read by the rule of its map.
void WarnTwice(std::string_view table, const auto& key, std::string_view kept) {
  Log::Warning("{} holds the key {} twice; the {} row counts", table, key, kept);
}

// Maps each key to the address of its row, so `rows` must outlive the map. Keys 7, 8, 7 give two
// entries, with 7 leading to the third row, and one warning.
template <class Row, class Key>
GlobalData::RowMap<Row, Key> Index(const std::vector<Row>& rows, Key Row::* key, std::string_view table) {
  GlobalData::RowMap<Row, Key> map;
  for (const Row& row : rows) {
    if (!map.insert_or_assign(row.*key, &row).second) WarnTwice(table, row.*key, "last");
  }
  return map;
}

// Here the keys 7, 8, 7 leave 7 on the first row, because try_emplace does not touch an existing
// entry. The later row stays in the vector.
template <class Row>
GlobalData::RowMap<Row> IndexKeepingFirst(const std::vector<Row>& rows, int Row::* key, std::string_view table) {
  GlobalData::RowMap<Row> map;
  for (const Row& row : rows) {
    if (!map.try_emplace(row.*key, &row).second) WarnTwice(table, row.*key, "first");
  }
  return map;
}

// Falls back from the key's row to the first row, and for an empty table to a blank one. The
// result does not say which of the three it is.
template <class Row>
const Row& RowOrFirst(const GlobalData::RowMap<Row>& map, const std::vector<Row>& rows, int key) {
  // One blank per row type, static so that the reference handed out outlives the call.
  static const Row blank;
  return *ValueOr(map, key, rows.empty() ? &blank : &rows.front());
}

}  // namespace

std::unique_ptr<GlobalData> GlobalData::instance;

// Load runs without a fault handler here, so a malformed row throws out of this call and leaves
// `instance` null; a later call can then try again.
void GlobalData::Create(const TableSource& source) {
  if (!instance) instance = std::make_unique<GlobalData>(Load(source));
}

GlobalData::GlobalData(DesignTables tables) { InitVariable(*this, std::move(tables)); }

GlobalData::~GlobalData() = default;

// Can also refill a live store. That replaces its rows, so pointers and references taken from `to`
// before the call must be dropped.
void GlobalData::InitVariable(GlobalData& to, DesignTables from) {
  // Sorting has to come before indexing: the maps hold addresses, and a later sort would move
  // other rows into those places. Rows with an equal `sort` may come out in either order, as this
  // sort is not stable.
  std::ranges::sort(from.cashAttributes, {}, &CashAttribute::sort);
  std::ranges::sort(from.dayQuestAttributes, {}, &QuestAttribute::sort);
  std::ranges::sort(from.achievementsAttributes, {}, &QuestAttribute::sort);
  // The cast assigns the table part alone and leaves the maps of `to` on the old rows until the
  // lines below replace them. `from` has now given up its rows, so the indexing must read `to`.
  static_cast<DesignTables&>(to) = std::move(from);

  to.monsterAttributeMap = Index(to.monsterAttributes, &MonsterAttribute::id, "monsterAttributes");
  to.itemAttributeMap = Index(to.itemAttributes, &ItemAttribute::id, "itemAttributes");
  to.priceAttributeMap = Index(to.priceAttributes, &PriceAttribute::lv, "priceAttributes");
  to.stageAttributeMap = Index(to.stageAttributes, &StageAttribute::id, "stageAttributes");
  to.guildDungeonAttributeMap = Index(to.guildDungeonAttributes, &GuildDungeonAttribute::id, "guildDungeonAttributes");
  to.raidAttributeMap = Index(to.raidAttributes, &RaidAttribute::raidID, "raidAttributes");
  to.accountLevelAttributeMap = Index(to.accountLevelAttributes, &AccountLevelAttribute::lv, "accountLevelAttributes");
  to.heroLevelAttributeMap = Index(to.heroLevelAttributes, &HeroLevelAttribute::lv, "heroLevelAttributes");
  to.monsterStatAttributeMap = Index(to.monsterStatAttributes, &MonsterStatAttribute::lv, "monsterStatAttributes");
  to.tutorialAttributeMap = Index(to.tutorialAttributes, &TutorialAttribute::index, "tutorialAttributes");
  to.stiffResistanceAttributeMap =
      Index(to.stiffResistanceAttributes, &StiffResistanceAttribute::levelDeviation, "stiffResistanceAttributes");
  to.flagAttributeMap = Index(to.flagAttributes, &FlagAttribute::id, "flagAttributes");
  to.luckyBoxAttributeMap = Index(to.luckyBoxAttributes, &LuckyBoxAttribute::id, "luckyBoxAttributes");
  to.cashAttributeMap = Index(to.cashAttributes, &CashAttribute::id, "cashAttributes");
  // The two quest tables share a row type but not a map, so one id may stand in both without a
  // clash.
  to.dayQuestAttributesMap = Index(to.dayQuestAttributes, &QuestAttribute::id, "dayQuestAttributes");
  to.achievementsAttributesMap = Index(to.achievementsAttributes, &QuestAttribute::id, "achievementsAttributes");
  to.arenaGradeAttributeMap = Index(to.arenaGradeAttributes, &ArenaGradeAttribute::grade, "arenaGradeAttributes");
  to.defendingChampionAttributeMap =
      Index(to.defendingChampionAttributes, &DefendingChampionAttribute::dayOfWeek, "defendingChampionAttributes");
  to.defenderAttributeMap = Index(to.defenderAttributes, &DefenderAttribute::stageID, "defenderAttributes");
  to.itemGroupAttributeMap = Index(to.itemGroupAttributes, &ItemGroupAttribute::id, "itemGroupAttributes");
  // From here to the guild war tiles a repeated key keeps its first row, so the choice of helper
  // decides which row is found.
  to.mineAttributeMap = IndexKeepingFirst(to.mineAttributes, &MineAttribute::id, "mineAttributes");
  to.vipAttributeMap = IndexKeepingFirst(to.vipAttributes, &VIPAttribute::level, "vipAttributes");
  to.runeAttributeMap = IndexKeepingFirst(to.runeAttributes, &RuneAttribute::id, "runeAttributes");
  to.runeLevelAttributeMap = IndexKeepingFirst(to.runeLevelAttributes, &RuneLevelAttribute::lv, "runeLevelAttributes");
  to.guildWarTileAttributeMap =
      IndexKeepingFirst(to.guildWarTileAttributes, &GuildWarTileAttribute::id, "guildWarTileAttributes");

  // This map is filled in place, not replaced like the others. Without the clear, a refill would
  // keep old keys that point at rows already gone.
  to.configAttributeMap.clear();
  for (const auto& row : to.configAttributes) {
    // Keys are stored trimmed, while look-ups use their argument as it is, so callers must pass
    // the bare key.
    const std::string key(Trim(row.keyString));
    if (!to.configAttributeMap.insert_or_assign(key, &row).second) WarnTwice("configAttributes", key, "last");
  }
}

const MonsterAttribute& GlobalData::MonsterAttributeMap(int monsterId) const {
  return RowOrFirst(monsterAttributeMap, monsterAttributes, monsterId);
}

const ItemAttribute& GlobalData::ItemAttributeMap(int itemId) const {
  return RowOrFirst(itemAttributeMap, itemAttributes, itemId);
}

const PriceAttribute& GlobalData::PriceAttributeMap(int lv) const {
  return RowOrFirst(priceAttributeMap, priceAttributes, lv);
}

const StageAttribute& GlobalData::StageAttributeMap(int stageId) const {
  return RowOrFirst(stageAttributeMap, stageAttributes, stageId);
}

const GuildDungeonAttribute* GlobalData::GuildDungeonAttributeMap(int id) const {
  return ValueOr(guildDungeonAttributeMap, id);
}

const RaidAttribute& GlobalData::RaidAttributeMap(int id) const {
  return RowOrFirst(raidAttributeMap, raidAttributes, id);
}

const AccountLevelAttribute& GlobalData::AccountLevelAttributeMap(int lv) const {
  return RowOrFirst(accountLevelAttributeMap, accountLevelAttributes, lv);
}

// A level past the end of the table gets the first row, not the last: with rows for 1 to 50 in
// order, 51 gives the row of level 1.
const HeroLevelAttribute& GlobalData::HeroLevelAttributeMap(int lv) const {
  return RowOrFirst(heroLevelAttributeMap, heroLevelAttributes, lv);
}

const MonsterStatAttribute& GlobalData::MonsterStatAttributeMap(int lv) const {
  return RowOrFirst(monsterStatAttributeMap, monsterStatAttributes, lv);
}

const TutorialAttribute& GlobalData::TutorialAttributeMap(int index) const {
  return RowOrFirst(tutorialAttributeMap, tutorialAttributes, index);
}

const StiffResistanceAttribute& GlobalData::StiffResistanceAttributeMap(int levelDeviation) const {
  return RowOrFirst(stiffResistanceAttributeMap, stiffResistanceAttributes, levelDeviation);
}

const FlagAttribute* GlobalData::FlagAttributeMap(int16_t id) const { return ValueOr(flagAttributeMap, id); }

const LuckyBoxAttribute& GlobalData::LuckyBoxAttributeMap(int id) const {
  return RowOrFirst(luckyBoxAttributeMap, luckyBoxAttributes, id);
}

// The fallback is the first product in display order, not the first of the file, because the rows
// were sorted by `sort`.
const CashAttribute& GlobalData::CashAttributeMap(int id) const {
  return RowOrFirst(cashAttributeMap, cashAttributes, id);
}

const QuestAttribute& GlobalData::DayQuestAttributeMap(int id) const {
  return RowOrFirst(dayQuestAttributesMap, dayQuestAttributes, id);
}

const QuestAttribute& GlobalData::AchievementsAttributesMap(int id) const {
  return RowOrFirst(achievementsAttributesMap, achievementsAttributes, id);
}

const ArenaGradeAttribute* GlobalData::ArenaGradeAttributeMap(int grade) const {
  return ValueOr(arenaGradeAttributeMap, grade);
}

const DefendingChampionAttribute& GlobalData::DefendingChampionAttributeMap(int dayOfWeek) const {
  return RowOrFirst(defendingChampionAttributeMap, defendingChampionAttributes, dayOfWeek);
}

const DefenderAttribute& GlobalData::DefenderAttributeMap(int stageID) const {
  return RowOrFirst(defenderAttributeMap, defenderAttributes, stageID);
}

const ItemGroupAttribute* GlobalData::ItemGroupAttributeMap(int id) const { return ValueOr(itemGroupAttributeMap, id); }

const MineAttribute* GlobalData::MineAttributeMap(int id) const { return ValueOr(mineAttributeMap, id); }

const VIPAttribute* GlobalData::VIPAttributeMap(int level) const { return ValueOr(vipAttributeMap, level); }

const RuneAttribute* GlobalData::RuneAttributeMap(int id) const { return ValueOr(runeAttributeMap, id); }

const RuneLevelAttribute* GlobalData::RuneLevelAttributeMap(int lv) const { return ValueOr(runeLevelAttributeMap, lv); }

const GuildWarTileAttribute* GlobalData::GuildWarTileAttributeMap(int id) const {
  return ValueOr(guildWarTileAttributeMap, id);
}

// An absent key and a key with an empty value look the same in the result; configAttributeMap
// tells them apart.
std::string GlobalData::ConfigAttributeMap(const std::string& keyString) const {
  const ConfigAttribute* row = ValueOr(configAttributeMap, keyString);
  return row ? row->valueString : "";
}

int GlobalData::ConfigAttributeMapToInt(const std::string& keyString, int defaultNumber) const {
  return ParseNumber<int>(ConfigAttributeMap(keyString)).value_or(defaultNumber);
}

// The list is in order of `sort`, as InitVariable left it. A value outside the two cases gives
// null.
const std::vector<QuestAttribute>* GlobalData::GetQuestAttribute(Definition::QuestType questType) const {
  switch (questType) {
    case Definition::QuestType::Day: return &dayQuestAttributes;
    case Definition::QuestType::Achievement: return &achievementsAttributes;
  }
  return nullptr;
}

// Several rows can share an id, so the table is walked in full on each call. The pointers keep
// table order, and an id without rows gives an empty list.
std::vector<const MonsterSpawnListAttribute*> GlobalData::GetMonsterSpawnList(int monsterListID) const {
  std::vector<const MonsterSpawnListAttribute*> list;
  for (const auto& row : monsterSpawnListAttributes) {
    if (row.id == monsterListID) list.push_back(&row);
  }
  return list;
}

// Grows in proportion to both arguments: level 0 adds nothing, and level 4 adds four times what
// level 1 does.
float GlobalData::GetItemEnchantValue(int level, float statValue) {
  return static_cast<float>(level) * Definition::ITEM_ENCHANT_CONSTANT * statValue;
}
