/*
 * Reads the game's design tables from CSV text into typed rows. Load calls Import once for each
 * table; Import fetches the text from the source, parses it, compares the header with the expected
 * columns and builds one row object from each line. The source is a plain function from file name
 * to text, and TablesInFolder makes one that reads from disk. A CsvError either ends the load or,
 * if a fault handler was given, is reported and leaves that table empty while the others still
 * load. The version is taken from the config table at the end.
 */
#include <fmt/format.h>

#include "base/csv.hpp"
#include "base/files.hpp"
#include "base/strings.hpp"
#include "content/tables/global_data.hpp"
#include "content/tables/row_reader.hpp"

namespace {

// The columns that each table's import constructor reads, in its order. Cells are read by their place, so a header
// that differs means that the rows would be misread.
constexpr std::pair<std::string_view, std::string_view> headers[] = {
    {"monsters.csv",
     "id,name,runeType,heroType,classType,gender,prefabName,iconName,maxHp,hpRegen,spRegen,addSp"
     ",phygicalDefense,magicalDefense,dodge,speed,critical,attack1DamageType,attack1CalculationType"
     ",attack1Damage,attack1Count,attack1CriticalDamage,attack1AddDamage,attack1FunctionValue"
     ",attack1FunctionAddValue,attack1CoolTime,attack1Icon,attack2DamageType,attack2CalculationType"
     ",attack2Damage,attack2Count,attack2CriticalDamage,attack2AddDamage,attack2FunctionValue"
     ",attack2FunctionAddValue,attack2CoolTime,attack2Sp,attack2Icon,attack2Name,attack2Explain"
     ",attack3DamageType,attack3CalculationType,attack3Damage,attack3Count,attack3CriticalDamage"
     ",attack3AddDamage,attack3FunctionValue,attack3FunctionAddValue,attack3CoolTime,attack3Sp"
     ",attack3Icon,attack3Name,attack3Explain,attack4DamageType,attack4CalculationType,attack4Damage"
     ",attack4Count,attack4CriticalDamage,attack4AddDamage,attack4FunctionValue"
     ",attack4FunctionAddValue,attack4CoolTime,attack4Sp,attack4Icon,attack4Name,attack4Explain"
     ",attack5DamageType,attack5CalculationType,attack5Damage,attack5Count,attack5CriticalDamage"
     ",attack5AddDamage,attack5FunctionValue,attack5FunctionAddValue,attack5CoolTime,attack5Sp"
     ",attack5Icon,attack5Name,attack5Explain,attack6DamageType,attack6CalculationType,attack6Damage"
     ",attack6Count,attack6CriticalDamage,attack6AddDamage,attack6FunctionValue"
     ",attack6FunctionAddValue,attack6CoolTime,attack6Sp,attack6Icon,attack6Name,attack6Explain"
     ",attack7DamageType,attack7CalculationType,attack7Damage,attack7Count,attack7CriticalDamage"
     ",attack7AddDamage,attack7FunctionValue,attack7FunctionAddValue,attack7CoolTime,attack7Sp"
     ",attack7Icon,attack7Name,attack7Explain,attack8DamageType,attack8CalculationType,attack8Damage"
     ",attack8Count,attack8CriticalDamage,attack8AddDamage,attack8FunctionValue"
     ",attack8FunctionAddValue,attack8CoolTime,attack8Sp,attack8Icon,attack8Name,attack8Explain"
     ",awakeType1,awakeValue1,awakePrice1,awakeType2,awakeValue2,awakePrice2,awakeType3,awakeValue3"
     ",awakePrice3,awakeType4,awakeValue4,awakePrice4,awakeType5,awakeValue5,awakePrice5,awakeType6"
     ",awakeValue6,awakePrice6,awakeType7,awakeValue7,awakePrice7,awakeType8,awakeValue8,awakePrice8"
     ",awakeType9,awakeValue9,awakePrice9,uiScale,releaseType"},
    {"items.csv",
     "id,itemType,itemGrade,name,equipPart,equipClass,explanation,limitLv,buyPrice,sellPrice,iconName"
     ",value1Type,value1,value2Type,value2,value3Type,value3,value4Type,value4,dropGoldRate"
     ",DropCrystalRate,ShopItemRate,ShopItemCount"},
    {"prices.csv", "lv,itemEnchantStone,itemEnchantPrice,itemEnchantRate,itemEnchantValue"},
    {"stages.csv",
     "id,stageType,stageNumber,difficulty,entryCondition,fileName,limitTime,maxPlayCount,title"
     ",useStamina,monster1,monster2,monster3,boss,rewardAccountExp,rewardHeroExp,rewardGold"
     ",stageQuest1Type,stageQuest1Value,stageQuest2Type,stageQuest2Value,stageQuest3Type"
     ",stageQuest3Value,monsterLevel,bossIcon,bubbleIcon,firstClearDropItem,firstClearDropItemCount"
     ",rewardItemGroupID"},
    {"guild_dungeons.csv", "id,playable,bossID,title,mapName,baseLevel,rewardType,rewardID,rewardCount"},
    {"raids.csv",
     "raidID,minLimitStage,maxLimitStage,entryCondition,name,monster1,monster2,monster3,bossID"
     ",fileName,limitTime,needStamina,monsterStatLv,rewardAccountExp,rewardHeroExp,rewardGold"
     ",rewardIconName,rewardItemGroupID"},
    {"account_levels.csv", "lv,exp,maxStamina,maxHeroLevel,midasGold"},
    {"hero_levels.csv", "lv,exp,addAtk,addHp,addDef,skillUpgradePrice"},
    {"monster_stats.csv", "lv,addAtk,addHp,addDef"},
    {"tutorial.csv",
     "index,next,step,type,brightObejct,listnerObject,sendMessage,image,imageLocation,sentence"
     ",infoImage,customType"},
    {"stiff_resistance.csv", "levelDeviation,normalStiffRate,bossStiffRate"},
    {"spawn_lists.csv", "id,monsterID,delayTime,isBoss"},
    {"flags.csv", "id,valueString,iconName"},
    {"config.csv", "keyString,valueString"},
    {"lucky_boxes.csv", "id,sort,rewardGroupID,priceType,buyPrice,iconName,imageName,keyID"},
    {"cash_products.csv",
     "id,sort,name,paymentMethod,price,count,bonus,paymentPeriod,dailyCount,addItemID,iconName,comment"
     ",oneStoreProductID,googleStoreProductID,appleStoreProductID"},
    {"day_quests.csv",
     "id,sort,limitAccountLevel,actionType,targetKey1,targetKey2,targetValue,prevQuestID,title"
     ",contents,reward1_Type,reward1_ID,reward1_Count,reward2_Type,reward2_ID,reward2_Count"
     ",reward3_Type,reward3_ID,reward3_Count"},
    {"achievements.csv",
     "id,sort,limitAccountLevel,actionType,targetKey1,targetKey2,targetValue,prevQuestID,title"
     ",contents,reward1_Type,reward1_ID,reward1_Count,reward2_Type,reward2_ID,reward2_Count"
     ",reward3_Type,reward3_ID,reward3_Count"},
    {"arena_grades.csv", "grade,exp,iconName,rewardType,rewardID,rewardCount"},
    {"defending_champions.csv",
     "dayOfWeek,bossID,sceneFileName,limitTime,maxPlayCount,specialSkill1Type,specialSkill1Value"
     ",specialSkill2Type,specialSkill2Value,monsterStatLv,rewardAccountExp,rewardHeroExp,rewardGold"
     ",rewardItemGroupID"},
    {"defender_stages.csv",
     "stageID,stageNumber,name,monsterSpawnListID,maxPlayCount,fenceHp,fenceDefense,monsterStatLevel"
     ",needStamina,rewardAccuntExp,rewardHeroExp,rewardGold,rewardItemGroupID"},
    {"item_groups.csv",
     "id,item1ID,item1Ratio,item1Count,item2ID,item2Ratio,item2Count,item3ID,item3Ratio,item3Count"
     ",item4ID,item4Ratio,item4Count,item5ID,item5Ratio,item5Count,item6ID,item6Ratio,item6Count"
     ",item7ID,item7Ratio,item7Count,item8ID,item8Ratio,item8Count,item9ID,item9Ratio,item9Count"
     ",item10ID,item10Ratio,item10Count,item11ID,item11Ratio,item11Count,item12ID,item12Ratio"
     ",item12Count"},
    {"mines.csv",
     "id,openStageNumber,name,fileName,mineralStoneCount,noneRatio,mineralRatio,enchantStoneRatio"
     ",crystalRatio,clearGold,stone1Hp,stone1Defense,stone2Hp,stone2Defense,stone3Hp,stone3Defense"
     ",stone4Hp,stone4Defense,stone5Hp,stone5Defense,useStamina,maxPlayCount"},
    {"vip_levels.csv",
     "level,maxExp,addCrystalRate,raidTicket,buyStaminaCount,buyGoldCount,resetStageChange"
     ",resetArenaChance,userShopCount"},
    {"recommend_rewards.csv", "recommendCount,rewardType,rewardID,rewardCount"},
    {"runes.csv", "id,runeType,iconName,valueType,baseValue"},
    {"rune_levels.csv", "lv,maxExp,addRate"},
    {"guild_war_tiles.csv",
     "id,iconName,sceneName,rewardType,rewardCount,rewardID,monsterLv,monsterListID,entryCondition"},
};

// Compares the header with the expected columns from left to right and throws at the first
// difference, naming the place in the file. A wrong name is reported before a wrong count, since a
// column left out in the middle shows up as a wrong name where it should have been.
void CheckHeader(const CsvFile& file, std::string_view fileName) {
  const auto known = std::ranges::find(headers, fileName, &std::pair<std::string_view, std::string_view>::first);
  // A file without an entry in the list is let through unchecked, so a new table needs its entry
  // here to be guarded.
  if (known == std::end(headers)) return;
  const auto expected = Split(known->second, ',');
  // Only the columns that both sides have can be compared; the bound also keeps the loop within
  // the shorter list.
  const size_t common = std::min(expected.size(), file.header.size());
  size_t column = 0;
  while (column < common && expected[column] == file.header[column]) ++column;
  // If stiff_resistance.csv begins with levelDeviation,bossStiffRate, the loop stops at index 1,
  // and the error names column 2, which must be normalStiffRate. Indexes count from 0 and reported
  // columns from 1; the header is row 1.
  if (column < common) {
    throw CsvError(file.name, 1, static_cast<int>(column) + 1,
                   fmt::format("this column must be {}, not \"{}\"", expected[column], file.header[column]));
  }
  // Here the shared columns all match, so the first missing one is at index common:
  // monster_stats.csv with lv,addAtk,addHp lacks addDef, reported at column 4.
  if (file.header.size() < expected.size()) {
    throw CsvError(file.name, 1, static_cast<int>(common) + 1,
                   fmt::format("the column {} is missing", expected[common]));
  }
  // With columns to spare, common equals the expected count, so it serves as the number in the
  // message, and the first extra column is the one after it.
  if (file.header.size() > expected.size()) {
    throw CsvError(file.name, 1, static_cast<int>(common) + 1, fmt::format("the table has only {} columns", common));
  }
}

// Fills rows from one file. The try block spans the whole function, so a fault in the parsing, the
// header or any row ends in the same handler. The handler can still reach rows and onFault,
// because they are parameters, but not the locals of the body.
template <class Row>
void Import(const TableSource& source, const TableFaults& onFault, const std::string& fileName,
            std::vector<Row>& rows) try {
  const CsvFile file = ParseCsv(fileName, source(fileName));
  // Has to come before the rows are built: they take their cells by position, and a swapped pair
  // of number columns would otherwise be read without complaint.
  CheckHeader(file, fileName);
  rows.reserve(file.rows.size());
  for (const CsvRow& cells : file.rows) {
    RowReader reader(file, cells);
    // The row's constructor takes its cells from the reader one after another, so the order of its
    // members' reads must match the header list above.
    rows.emplace_back(reader);
    // Can be asked only after the row is built, when the constructor has taken its cells.
    reader.ExpectEnd();
  }
} catch (const CsvError& fault) {
  // Without a handler the fault goes on to the caller of Load, and no tables are returned. Other
  // exceptions, such as the one for a file that cannot be read, are not caught here and end the
  // load even with a handler.
  if (!onFault) throw;
  // Rows built before the fault are dropped, so a table is either complete or empty, never cut
  // short. This is done before the report, so the handler already finds it empty.
  rows.clear();
  onFault(fault);
}

// Finds the row whose key is TableVersion and reads its value as a whole number: "12" gives 12. A
// missing row and a value that is no number both give 0, so 0 cannot be told apart from an unknown
// version.
int VersionOf(const std::vector<ConfigAttribute>& config) {
  const auto row = std::ranges::find(config, "TableVersion", &ConfigAttribute::keyString);
  return row == config.end() ? 0 : ParseNumber<int>(row->valueString).value_or(0);
}

}  // namespace

// The returned function owns its copy of the folder, so it stays usable after the caller's path is
// gone. The file is read at each call and nothing is cached.
TableSource TablesInFolder(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& fileName) {
    auto text = ReadFile(folder / fileName);
    // The message carries the full path, because the caller passes only the file name.
    if (!text) throw std::runtime_error("cannot read " + (folder / fileName).string());
    return std::move(*text);
  };
}

// Each import fills its own list and uses no other, so the order of the calls decides only which
// fault is met first. To add a table, add its import here and its columns to the header list.
DesignTables DesignTables::Load(const TableSource& source, const TableFaults& onFault) {
  DesignTables tables;
  Import(source, onFault, "monsters.csv", tables.monsterAttributes);
  Import(source, onFault, "items.csv", tables.itemAttributes);
  Import(source, onFault, "prices.csv", tables.priceAttributes);
  Import(source, onFault, "stages.csv", tables.stageAttributes);
  Import(source, onFault, "guild_dungeons.csv", tables.guildDungeonAttributes);
  Import(source, onFault, "raids.csv", tables.raidAttributes);
  Import(source, onFault, "account_levels.csv", tables.accountLevelAttributes);
  Import(source, onFault, "hero_levels.csv", tables.heroLevelAttributes);
  Import(source, onFault, "monster_stats.csv", tables.monsterStatAttributes);
  Import(source, onFault, "tutorial.csv", tables.tutorialAttributes);
  Import(source, onFault, "stiff_resistance.csv", tables.stiffResistanceAttributes);
  Import(source, onFault, "spawn_lists.csv", tables.monsterSpawnListAttributes);
  Import(source, onFault, "flags.csv", tables.flagAttributes);
  Import(source, onFault, "config.csv", tables.configAttributes);
  Import(source, onFault, "lucky_boxes.csv", tables.luckyBoxAttributes);
  Import(source, onFault, "cash_products.csv", tables.cashAttributes);
  Import(source, onFault, "day_quests.csv", tables.dayQuestAttributes);
  Import(source, onFault, "achievements.csv", tables.achievementsAttributes);
  Import(source, onFault, "arena_grades.csv", tables.arenaGradeAttributes);
  Import(source, onFault, "defending_champions.csv", tables.defendingChampionAttributes);
  Import(source, onFault, "defender_stages.csv", tables.defenderAttributes);
  Import(source, onFault, "item_groups.csv", tables.itemGroupAttributes);
  Import(source, onFault, "mines.csv", tables.mineAttributes);
  Import(source, onFault, "vip_levels.csv", tables.vipAttributes);
  Import(source, onFault, "recommend_rewards.csv", tables.recommendRewardAttributes);
  Import(source, onFault, "runes.csv", tables.runeAttributes);
  Import(source, onFault, "rune_levels.csv", tables.runeLevelAttributes);
  Import(source, onFault, "guild_war_tiles.csv", tables.guildWarTileAttributes);
  // Has to follow the import of config.csv. If that table was faulty and the handler took the
  // fault, its list is empty and the version becomes 0.
  tables.version = VersionOf(tables.configAttributes);
  return tables;
}
