// The design rows that describe where battles are fought, and the grades of the arena.
#pragma once

#include <array>
#include <string>

#include "wire/definition/combat.hpp"
#include "wire/definition/modes.hpp"
#include "wire/definition/quests.hpp"
#include "wire/definition/shops.hpp"

class RowReader;

// A story stage, or a stage of a day-of-week dungeon.
struct StageAttribute {
  static constexpr int questCount = 3;

  StageAttribute() = default;
  explicit StageAttribute(RowReader& row);

  int id = 0;
  Definition::StageType stageType{};
  int stageNumber = 0;
  Definition::Difficulty difficulty{};
  Definition::EntryCondition entryCondition{};
  std::string fileName;  // the scene
  int limitTime = 0;
  int maxPlayCount = 0;
  std::string title;
  int useStamina = 0;
  std::array<int, 3> monsters{};
  int boss = 0;
  int rewardAccountExp = 0;
  int rewardHeroExp = 0;
  int rewardGold = 0;
  std::array<Definition::StageQuestType, questCount> stageQuestTypes{};
  std::array<int, questCount> stageQuestValues{};
  int rewardItemGroupID = 0;
  int monsterLevel = 0;
  std::string bossIcon;
  std::string bubbleIcon;
  int firstClearDropItem = 0;
  int firstClearDropItemCount = 0;
};

struct GuildDungeonAttribute {
  GuildDungeonAttribute() = default;
  explicit GuildDungeonAttribute(RowReader& row);

  int id = 0;
  bool playable = false;
  int bossID = 0;
  std::string title;
  std::string mapName;
  int baseLevel = 0;
  Definition::RewardType rewardType{};
  int rewardID = 0;
  int rewardCount = 0;
};

// A boss raid, found while playing the stages of its range.
struct RaidAttribute {
  RaidAttribute() = default;
  explicit RaidAttribute(RowReader& row);

  int raidID = 0;
  int minLimitStage = 0;
  int maxLimitStage = 0;
  Definition::EntryCondition entryCondition{};
  std::string name;
  std::array<int, 3> monsters{};
  int bossID = 0;
  std::string fileName;
  int limitTime = 0;
  int needStamina = 0;
  int monsterStatLv = 0;
  int rewardAccountExp = 0;
  int rewardHeroExp = 0;
  int rewardGold = 0;
  std::string rewardIconName;
  int rewardItemGroupID = 0;
};

// The boss dungeon of one day of the week.
struct DefendingChampionAttribute {
  DefendingChampionAttribute() = default;
  explicit DefendingChampionAttribute(RowReader& row);

  int dayOfWeek = 0;
  int bossID = 0;
  std::string sceneFileName;
  int limitTime = 0;
  int maxPlayCount = 0;
  Definition::SkillType specialSkill1Type{};
  float specialSkill1Value = 0;
  Definition::SkillType specialSkill2Type{};
  float specialSkill2Value = 0;
  int monsterStatLv = 0;
  int rewardAccountExp = 0;
  int rewardHeroExp = 0;
  int rewardGold = 0;
  int rewardItemGroupID = 0;
};

// A stage of wave defence.
struct DefenderAttribute {
  DefenderAttribute() = default;
  explicit DefenderAttribute(RowReader& row);

  int stageID = 0;
  int stageNumber = 0;
  std::string name;
  int monsterSpawnListID = 0;
  int maxPlayCount = 0;
  int fenceHp = 0;
  int fenceDefense = 0;
  int monsterStatLevel = 0;
  int needStamina = 0;
  int rewardAccuntExp = 0;
  int rewardHeroExp = 0;
  int rewardGold = 0;
  int rewardItemGroupID = 0;
};

// A mine. The ratios say what share of its stones yields what.
struct MineAttribute {
  static constexpr int stoneKinds = 5;

  MineAttribute() = default;
  explicit MineAttribute(RowReader& row);

  int id = 0;
  int openStageNumber = 0;
  std::string name;
  std::string fileName;
  int mineralStoneCount = 0;
  float noneRatio = 0;
  float mineralRatio = 0;
  float enchantStoneRatio = 0;
  float crystalRatio = 0;
  int clearGold = 0;
  std::array<int, stoneKinds> stoneHps{};
  std::array<int, stoneKinds> stoneDefenses{};
  int useStamina = 0;
  int maxPlayCount = 0;
};

struct GuildWarTileAttribute {
  GuildWarTileAttribute() = default;
  explicit GuildWarTileAttribute(RowReader& row);

  int id = 0;
  std::string iconName;
  std::string sceneName;
  Definition::RewardType rewardType{};
  int rewardCount = 0;
  int rewardID = 0;
  int monsterLv = 0;
  int monsterListID = 0;
  Definition::EntryCondition entryCondition{};
};

// A guild war tile may be fought only while its monsters are at most a few levels above the account.
inline bool IsWithinReach(const GuildWarTileAttribute& tile, int accountLevel) {
  constexpr int levelsAhead = 5;
  return tile.monsterLv <= accountLevel + levelsAhead;
}

struct ArenaGradeAttribute {
  ArenaGradeAttribute() = default;
  explicit ArenaGradeAttribute(RowReader& row);

  int grade = 0;
  int exp = 0;
  std::string iconName;
  Definition::RewardType rewardType{};
  int rewardID = 0;
  int rewardCount = 0;
};
