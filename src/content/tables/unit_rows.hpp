// The design rows that describe heroes and monsters, and how strong they are.
#pragma once

#include <array>
#include <string>

#include "wire/definition/combat.hpp"
#include "wire/definition/heroes.hpp"
#include "wire/definition/items.hpp"

class RowReader;

// A hero or a monster. Attack slot 0 is the basic attack, which has no cost, name or explanation.
struct MonsterAttribute {
  static constexpr int attackSlots = 8;
  static constexpr int awakeSteps = 9;

  MonsterAttribute() = default;
  explicit MonsterAttribute(RowReader& row);

  int id = 0;
  std::string name;  // shown as the term "Hero/" + name
  Definition::RuneType runeType{};
  Definition::HeroType heroType{};
  Definition::ClassType classType{};
  Definition::Gender gender{};
  std::string prefabName;
  std::string iconName;
  int maxHp = 0;
  float hpRegen = 0;
  float spRegen = 0;
  float addSp = 0;  // gained when the basic attack hits
  int phygicalDefense = 0;
  int magicalDefense = 0;
  float dodge = 0;
  float speed = 0;
  float critical = 0;
  std::array<Definition::DamageType, attackSlots> attackDamageTypes{};
  std::array<Definition::DamageCalculationType, attackSlots> attackCalculationTypes{};
  std::array<int, attackSlots> attackDamages{};
  std::array<float, attackSlots> attackCounts{};
  std::array<float, attackSlots> attackCriticalDamages{};
  std::array<float, attackSlots> attackAddDamages{};        // per skill level
  std::array<float, attackSlots> attackFunctionValue{};     // the size of the side effect
  std::array<float, attackSlots> attackFunctionAddValue{};  // per skill level
  std::array<float, attackSlots> attackCoolTimes{};
  std::array<float, attackSlots> attackSps{};
  std::array<std::string, attackSlots> attackIcons{};
  std::array<std::string, attackSlots> attackName{};
  std::array<std::string, attackSlots> attackExplains{};
  std::array<Definition::Stat, awakeSteps> awakeTypes{};
  std::array<float, awakeSteps> awakeValues{};
  std::array<int, awakeSteps> awakePrices{};
  float uiScale = 0;
  Definition::ReleaseType releaseType{};
};

struct HeroLevelAttribute {
  HeroLevelAttribute() = default;
  explicit HeroLevelAttribute(RowReader& row);

  int lv = 0;
  int exp = 0;  // what fills this level
  float addAtk = 0;
  float addHp = 0;
  float addDef = 0;
  int skillUpgradePrice = 0;
};

// The factors that scale the enemies of a battle.
struct MonsterStatAttribute {
  MonsterStatAttribute() = default;
  explicit MonsterStatAttribute(RowReader& row);

  int lv = 0;
  float addAtk = 0;
  float addHp = 0;
  float addDef = 0;
};

// The share of staggering hits that take effect, up to a gap in level. Stored with the gap ascending.
struct StiffResistanceAttribute {
  StiffResistanceAttribute() = default;
  explicit StiffResistanceAttribute(RowReader& row);

  int levelDeviation = 0;  // the attacker's level minus the target's
  float normalStiffRate = 0;
  float bossStiffRate = 0;
};

// One spawn. The rows that share an id form a list.
struct MonsterSpawnListAttribute {
  MonsterSpawnListAttribute() = default;
  explicit MonsterSpawnListAttribute(RowReader& row);

  int id = 0;
  int monsterID = 0;
  float delayTime = 0;  // seconds to wait before this spawn
  bool isBoss = false;
};
