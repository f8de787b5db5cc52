// The design rows for quests, the tutorial, guild flags and configuration values.
#pragma once

#include <cstdint>
#include <string>

#include "wire/definition/quests.hpp"
#include "wire/definition/shops.hpp"

class RowReader;

VYR_ENUM(TutorialType, int32_t, Talk, TargetClick, Highlight, Custom)

// A day quest or an achievement.
struct QuestAttribute {
  QuestAttribute() = default;
  explicit QuestAttribute(RowReader& row);

  int id = 0;
  int sort = 0;
  int limitAccountLevel = 0;
  Definition::QuestActionType actionType{};
  int targetKey1 = 0;
  int targetKey2 = 0;
  int targetValue = 0;
  int prevQuestID = 0;  // 0 at the start of a chain
  std::string title;
  std::string contents;
  Definition::RewardType reward1_Type{};
  int reward1_ID = 0;
  int reward1_Count = 0;
  Definition::RewardType reward2_Type{};
  int reward2_ID = 0;
  int reward2_Count = 0;
  Definition::RewardType reward3_Type{};
  int reward3_ID = 0;
  int reward3_Count = 0;
};

// Whether an action's key counts for a quest's key: a quest's 0 takes any, and a level counts for every quest up to it.
inline bool MatchesQuestKey(Definition::QuestActionType action, int rowKey, int key) {
  if (rowKey == 0 || rowKey == key) return true;
  const bool isLevel =
      action == Definition::QuestActionType::HeroLevelUp || action == Definition::QuestActionType::AccountLevelUp;
  return isLevel && key >= rowKey;
}

// One line of the tutorial. The lines form chains through `next`.
struct TutorialAttribute {
  TutorialAttribute() = default;
  explicit TutorialAttribute(RowReader& row);

  int index = 0;
  int next = 0;
  int step = 0;
  TutorialType type{};
  std::string brightObejct;
  std::string listnerObject;
  std::string sendMessage;
  std::string image;
  std::string imageLocation;
  std::string sentence;  // shown as the term "Tutorial/" + sentence
  std::string infoImage;
  std::string customType;
};

struct FlagAttribute {
  FlagAttribute() = default;
  explicit FlagAttribute(RowReader& row);

  int16_t id = 0;
  std::string name;
  std::string iconName;
};

struct ConfigAttribute {
  ConfigAttribute() = default;
  explicit ConfigAttribute(RowReader& row);

  std::string keyString;
  std::string valueString;
};
