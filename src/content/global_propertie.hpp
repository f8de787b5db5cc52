// The play context: what is being played, and the one switch between scenes.
#pragma once

#include "engine/scene/component.hpp"
#include "ui/lobby_menu.hpp"
#include "wire/definition/modes.hpp"

struct DefenderAttribute;
struct DefendingChampionAttribute;
struct GuildDungeonAttribute;
struct GuildWarTileAttribute;
struct MineAttribute;
struct RaidAttribute;
struct StageAttribute;

// The templates and sprites that all battles share.
struct SharedAssets {
  VYR_RECORD(SharedAssets, poisonAddictionEffect, fireAddictionEffect, criticalAddictionEffect, iceAddictionEffect,
             healEffectGo, provokeIcon, provokeTextEffect, buffEffect, SelectedEffect, logText, poisonBoom,
             BossDieEffect, BossMark, supplyBox, drumBomb, drumDefault, barricade, goblinTower, playerGrave,
             monsterToolTip, textToolTip, itemToolTip, herosToolTip, userNameText, navigationArrow, soulStoneDropItem,
             miniMapBox, fakeShadow, ingameHpBarSelect, ingameHpBarMyteam, ingameHpBarEnemy, dropItems);

  Template poisonAddictionEffect, fireAddictionEffect, criticalAddictionEffect, iceAddictionEffect;
  Template healEffectGo, provokeIcon, provokeTextEffect, buffEffect, SelectedEffect, logText;
  Template poisonBoom, BossDieEffect, BossMark;
  Template supplyBox, drumBomb, drumDefault, barricade, goblinTower, playerGrave;
  Template monsterToolTip, textToolTip, itemToolTip, herosToolTip;
  Template userNameText, navigationArrow, soulStoneDropItem, miniMapBox, fakeShadow;
  Sprite ingameHpBarSelect, ingameHpBarMyteam, ingameHpBarEnemy;
  std::vector<Template> dropItems;
};

class GlobalPropertie : public Component, public SharedAssets {
 public:
  template <class Visitor>
  static void Describe(Visitor& visit) {
    Component::Describe(visit);
    SharedAssets::Describe(visit);
  }
  static constexpr std::string_view describedName = "GlobalPropertie";

  static inline Ref<GlobalPropertie> instance;
  // Raised once the new mode is set and while the old scene still stands: the battle's registries empty themselves.
  static inline Signal<> sceneSwitching;
  // Raised before that, while the mode is still the old one: a battle that has ended reports what it must.
  static inline Signal<> sceneLeaving;

  // `None` while there is no play context.
  static Definition::Mode CurrentMode() { return instance ? instance->mode : Definition::Mode::None; }

  // `id` names the stage, raid, day of the week, mine or tile. A mine or tile without a row is refused.
  void LoadScene(Definition::Mode newMode, LobbyMenu menu = LobbyMenu::None, int id = 0);
  std::string ModeToScenename(Definition::Mode sceneMode) const;
  // Whether automatic play is allowed there.
  static bool SetAutoMode(Definition::Mode playMode, int stageID);
  // Reports the play time of a new account until it outgrows that.
  void SendPlayTime();

  // Each stores the id and looks up its row.
  void SetStageID(int id);
  void SetRaidID(int id);
  void SetDefenderStageID(int id);
  void SetDefendingChampionDayOfWeek(int dayOfWeek);
  void SetGuildDungeonID(int id);
  void SetGuildWarTileID(int id);
  void SetMineID(int id);

  Definition::Mode mode = Definition::Mode::None;
  LobbyMenu initMenuOnLoadMainScene = LobbyMenu::None;
  int initStageIDOnLoadMainScene = 0;
  bool enableAutoMode = true;
  bool isSemiAuto = true;
  std::vector<int64_t> getableSoulStoneHeroList;
  std::vector<int> getSoulList;  // the soul stones gained in this run

  int stageId = 0;
  int raidId = 0;
  int defenderStageID = 0;
  int defendingChampionDayOfWeek = 0;
  int guildDungeonID = 0;
  int guildWarTileID = 0;
  int mineID = 0;
  const StageAttribute* stageAttribute = nullptr;
  const RaidAttribute* raidAttribute = nullptr;
  const DefenderAttribute* defenderAttribute = nullptr;
  const DefendingChampionAttribute* defendingChampionAttribute = nullptr;
  const GuildDungeonAttribute* guildDungeonAttribute = nullptr;
  const GuildWarTileAttribute* guildWarTileAttribute = nullptr;
  const MineAttribute* mineAttribute = nullptr;

  int64_t survivalHeroUID = 0;
  int survivalMonsterSetID = 0;

  float stageAttWeight = 1;
  float stageDefWeight = 1;
  float stageHpWeight = 1;
  int monsterStatLv = 1;
  Definition::Difficulty difficulty = Definition::Difficulty::Normal;

  int lastStageID = 0;
  int newStageID = 0;

 private:
  void OnCreate() override;
  void OnStart() override;

  void StoreId(Definition::Mode playMode, int id);

  RoutineHandle sceneLoad;
  RoutineHandle playTimeReport;
};
