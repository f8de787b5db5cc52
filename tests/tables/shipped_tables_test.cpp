// What the game relies on in the tables that it ships with.
#include <gmock/gmock.h>

#include "content/tables/global_data.hpp"
#include "wire/definition/account.hpp"

namespace {

using namespace Definition;

// GoogleTest builds the fixture anew for each test, so the tables are read from disk once per
// test. The folder is relative: run the tests from the directory that holds assets.
class ShippedTables : public testing::Test {
 protected:
  // Types other than Item and Rune pass unchecked. Callers rely on this to skip an empty slot by
  // passing RewardType::None.
  void ExpectReward(RewardType type, int id) const {
    if (type == RewardType::Item) EXPECT_TRUE(data.itemAttributeMap.contains(id)) << id;
    if (type == RewardType::Rune) EXPECT_TRUE(data.runeAttributeMap.contains(id)) << id;
  }

  // An id of 0 stands for an empty monster or boss slot and passes. The level and the reward group
  // have no such exemption.
  void ExpectBattle(const std::array<int, 3>& monsters, int boss, int level, int rewardGroup) const {
    for (int id : {monsters[0], monsters[1], monsters[2], boss}) {
      EXPECT_TRUE(id == 0 || data.monsterAttributeMap.contains(id)) << id;
    }
    EXPECT_TRUE(data.monsterStatAttributeMap.contains(level)) << level;
    EXPECT_TRUE(data.itemGroupAttributeMap.contains(rewardGroup)) << rewardGroup;
  }

  const GlobalData data{DesignTables::Load(TablesInFolder("assets/tables"))};
};

TEST_F(ShippedTables, CurvesHaveNoGaps) {
  // Both ends are included, so a hole at the first or last level fails too.
  const auto expectLevels = [](const auto& map, int first, int last) {
    for (int level = first; level <= last; ++level) EXPECT_TRUE(map.contains(level)) << level << " of " << last;
  };
  expectLevels(data.accountLevelAttributeMap, 1, MAX_ACCOUNT_LEVEL);
  expectLevels(data.heroLevelAttributeMap, 1, MAX_HERO_LEVEL);
  expectLevels(data.vipAttributeMap, 0, MAX_VIP_LEVEL);
  expectLevels(data.priceAttributeMap, 1, MAX_ENCHANT_LEVEL);
  expectLevels(data.runeLevelAttributeMap, 1, RUNE_MAX_LEVEL);
  for (int level = 0; level <= MAX_HERO_ENCHANT_LEVEL; ++level) {
    EXPECT_GE(data.ConfigAttributeMapToInt("HeroEnchantStatWeight" + std::to_string(level), 0), 100);
  }
  // Rows must ascend by levelDeviation; equal neighbours still pass.
  EXPECT_TRUE(std::ranges::is_sorted(data.stiffResistanceAttributes, {}, &StiffResistanceAttribute::levelDeviation));
}

TEST_F(ShippedTables, TheStoryRunsUnbrokenInEachDifficulty) {
  EXPECT_EQ(data.StageAttributeMap(-1).id, TUTORIAL_STAGE1_ID);
  EXPECT_EQ(data.StageAttributeMap(-1).stageNumber, 0);
  // A difficulty seen for the first time starts at 0 here, so its first stage must bear the number
  // 1.
  std::map<Difficulty, int> lastNumber;
  for (const StageAttribute& stage : data.stageAttributes) {
    // The tutorial has number 0 and would upset the count of its difficulty.
    if (stage.stageType != StageType::Stage || stage.id == TUTORIAL_STAGE1_ID) continue;
    // Table order matters as well as the numbers: rows 1, 2, 4 fail at 4, where 3 is expected.
    EXPECT_EQ(stage.stageNumber, ++lastNumber[stage.difficulty]) << stage.id;
  }
  // A difficulty without a single stage reads as 0 and fails as well.
  for (Difficulty difficulty : EnumValues<Difficulty>()) EXPECT_EQ(lastNumber[difficulty], 50);
}

TEST_F(ShippedTables, BattlesNameRowsThatExist) {
  for (const auto& row : data.stageAttributes) {
    ExpectBattle(row.monsters, row.boss, row.monsterLevel, row.rewardItemGroupID);
    if (row.firstClearDropItem != 0) ExpectReward(RewardType::Item, row.firstClearDropItem);
  }
  for (const auto& row : data.raidAttributes)
    ExpectBattle(row.monsters, row.bossID, row.monsterStatLv, row.rewardItemGroupID);
  // The empty braces give three zero ids, which ExpectBattle takes as empty slots, so the boss
  // alone is looked up.
  for (const auto& row : data.defendingChampionAttributes)
    ExpectBattle({}, row.bossID, row.monsterStatLv, row.rewardItemGroupID);
  for (const auto& row : data.monsterSpawnListAttributes) EXPECT_TRUE(data.monsterAttributeMap.contains(row.monsterID));
  for (const auto& row : data.defenderAttributes)
    EXPECT_FALSE(data.GetMonsterSpawnList(row.monsterSpawnListID).empty());
  for (const auto& row : data.guildWarTileAttributes) EXPECT_GE(data.GetMonsterSpawnList(row.monsterListID).size(), 5u);
}

TEST_F(ShippedTables, RewardsNameRowsThatExist) {
  for (int id : {ENCHANT_STONE_ID, AWAKE_PIECE_ID, MINERAL_STONE_ID, CRYSTAL_ID, GOLD_ID, RAID_TICKET_ID,
                 ACCOUNT_EXP_ID, STAMINA_ID, ARENAMEDAL_ID}) {
    ExpectReward(RewardType::Item, id);
  }
  for (const auto& group : data.itemGroupAttributes) {
    // An id of 0 is an empty place in the group, turned into a type that ExpectReward does not
    // look up.
    for (int id : group.itemIDList) ExpectReward(id == 0 ? RewardType::None : RewardType::Item, id);
  }
  for (QuestType type : EnumValues<QuestType>()) {
    for (const auto& quest : *data.GetQuestAttribute(type)) {
      ExpectReward(quest.reward1_Type, quest.reward1_ID);
      ExpectReward(quest.reward2_Type, quest.reward2_ID);
      ExpectReward(quest.reward3_Type, quest.reward3_ID);
      // The predecessor is sought among the achievements whatever the type of the quest itself; 0
      // means that it has none.
      EXPECT_TRUE(quest.prevQuestID == 0 || data.achievementsAttributesMap.contains(quest.prevQuestID)) << quest.id;
    }
  }
  for (int card : {MONTHLY_CARD_QUEST_ID, EXP_BOOST_7DAYS_QUEST_ID}) {
    // The same id names both the card that is sold and its daily quest, and the two tables must
    // agree on the daily amount.
    EXPECT_EQ(data.CashAttributeMap(card).dailyCount, data.DayQuestAttributeMap(card).reward1_Count);
  }
}

TEST_F(ShippedTables, EveryHeroCanBeWonInAStage) {
  std::set<int> winnable;
  for (const auto& stage : data.stageAttributes) {
    for (int id : data.ItemGroupAttributeMap(stage.rewardItemGroupID)->itemIDList) {
      const ItemAttribute& item = data.ItemAttributeMap(id);
      // The first value of a soul stone is the id of the unit it belongs to.
      if (item.itemType == ItemType::SoulStone) winnable.insert(static_cast<int>(item.values[0]));
    }
  }
  for (const auto& unit : data.monsterAttributes) {
    // The equality works both ways: a hero that no stage yields fails, and so does a unit of
    // another type whose soul stone can be won.
    EXPECT_EQ(winnable.contains(unit.id), unit.heroType == HeroType::Hero) << unit.name;
  }
}

}  // namespace
