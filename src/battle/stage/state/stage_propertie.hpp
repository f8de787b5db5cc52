// The state of one battle, and the routine through which every fighting unit enters it.
#pragma once

#include <map>

#include "base/ordered_map.hpp"
#include "engine/scene/component.hpp"
#include "wire/definition/modes.hpp"

class MonsterFSM;

class StagePropertie : public Component {
 public:
  VYR_NESTED_ENUM(HeroName, int, Ariel, Adun, Amelia, Cario, Charles, DemonEdward, DemonElza, Dryad, Ellin, Fanta,
                  Hecaton, Isabelle, Julien, KaguTsuchi, Kasty, Karman, KnightWhite, Magmus, Monica, Lay, Leon, Lucia,
                  Luke, Lupe, Odis, Ollga, Pardoner, Scope, Sean, Seraph, Shenlong, Sope, Rabadon, Talisa, Tara, Warden,
                  Woods)
  VYR_COMPONENT(StagePropertie, Component, isTestMode, testHeroLevel, testHeroEnchantLv, testMode, testStage,
                testMyTeamHeroIds, testEnemyTeamHeroIds, ShowDPS);
  static inline Ref<StagePropertie> instance;

  // stage_propertie.cpp
  float TimeScale() const;
  void SetTimeScale(float scale);  // a negative one is ignored
  bool IsStop() const { return isStop; }
  void SetIsStop(bool stop);  // pauses without forgetting the battle's speed
  static bool IsTestMode() { return instance && instance->isTestMode; }
  void LeaveTestModeIfSignedIn();
  // Wakes every unit and field object, and starts the clock.
  void InitMonsterFSMInStage();
  float SetMaxPlayTime(Definition::Mode mode) const;
  void SelectOneHeroCo(const std::string& team, int64_t exceptIndexId);
  void SelectHero(int64_t heroUID);
  void ContinueGame();
  int MonsterKillCount() const;
  void ShowDPS();

  // spawn_routine.cpp
  // None for the id 0 and for a row without a template. The unit is registered, but still needs its `Init`.
  Ref<MonsterFSM> SpawnHero(int heroId, int64_t uid, Vec3 spawnPoint, const std::string& team, bool isBoss = false,
                            float spawnRotation = 0);
  static int SpawnRotation(std::string_view team, Definition::Mode mode, bool isBoss, float spawnRotation);
  static void CreateMiniMapBox(Node& unit, std::string_view colorCode);

  // deck_placement.cpp
  void SpawnMyTeamHero();
  void SpawnEnemyTeamHero();
  void SpawnSurvivalHero();
  Routine InitDerectioin(Ref<MonsterFSM> monsterFSM);
  void SetTestMode();
  void SpawanTestModeEnemyTeamHero();
  void SpawnTestModeMyTeamHero();
  void SpawnSurvivalHeroTest(int64_t heroUID, int heroID);

  // A scene that is opened without a sign-in can bring its own decks.
  bool isTestMode = false;
  int testHeroLevel = 1;
  int testHeroEnchantLv = 1;
  Definition::Mode testMode = Definition::Mode::Stage;
  int testStage = 0;
  std::vector<HeroName> testMyTeamHeroIds;
  std::vector<HeroName> testEnemyTeamHeroIds;
  std::map<HeroName, int> heroIds;
  int tempHeroCount = 0;

  // Hero ids by uid, in the order of their spawn points.
  using Deck = OrderedMap<int64_t, int>;
  Deck MyTeamHeroIds;
  Deck EnemyTeamHeroIds;
  int btnHeroSpawnCount = 1;  // the portrait that the next own unit takes

  std::vector<int64_t> DeadMonsterUIDList;
  OrderedMap<int, int> DeadMonsterMap;  // kills by monster id
  OrderedMap<int64_t, int> survivalScoreMap;
  int myTeamOnDamageCount = 0;
  bool isSendEndBattle = false;  // every way of ending the battle tests and sets it
  // The end has begun but may still be undone: a survival continue is on offer, or asked for.
  bool isEndOnHold = false;
  bool HasEndStarted() const { return isSendEndBattle || isEndOnHold; }
  float startTime = 0;
  float maxPlayTime = 0;
  int continueCount = 0;  // 0 before the survival continue is offered, 1 once taken, -1 once declined
  Vec3 continuePosition{0};

  int teamDPS = 0;
  bool isShowDPS = false;
  float hero1SumDamage = 0, hero2SumDamage = 0, hero3SumDamage = 0;
  std::string hero1Name, hero2Name, hero3Name;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnHide() override { StopAllRoutines(); }
  Routine PrepareSceneCo();
  Routine PreloadTestDecksCo();
  void BindHeroButton(MonsterFSM& unit);
  void AddSurvivalMarks(MonsterFSM& unit);
  void PlaceOwnDeck();
  void PlaceOpposingDeck();

  bool isStop = false;
  float saveTimeScale = 1;
};
