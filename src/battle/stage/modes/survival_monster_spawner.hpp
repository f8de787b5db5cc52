// Fills a survival map with monsters, brings the later ones into the boss room, and replaces some of the fallen.
#pragma once

#include "engine/scene/component.hpp"

struct MonsterSpawnListAttribute;

class SurvivalMonsterSpawner : public Component {
 public:
  VYR_COMPONENT(SurvivalMonsterSpawner, Component);
  static inline Ref<SurvivalMonsterSpawner> instance;

  void Init();
  // Until the boss is there, a death may bring another monster or a supply box.
  void SpawnRandomAreaMonster();
  void EndSpawn() { SpawnMonsterListCo.Stop(); }

  int monsterUID = 100;
  std::vector<Ref<Node>> preSpawnPointList;
  std::vector<Ref<Node>> bossSpawnPointList;
  std::vector<const MonsterSpawnListAttribute*> preSpawnMonsterList;
  std::vector<const MonsterSpawnListAttribute*> afterSpawnMonsterList;
  bool isBossAppeared = false;
  RoutineHandle SpawnMonsterListCo;

 private:
  void OnCreate() override;
  Routine BossRoomCo();
  Routine DelaySpawnMonster();
  void SpawnSupplyBox() const;
};
