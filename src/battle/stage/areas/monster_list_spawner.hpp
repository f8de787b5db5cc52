// The waves of the defender mode.
#pragma once

#include "engine/scene/component.hpp"

struct MonsterSpawnListAttribute;

class MonsterListSpawner : public Component {
 public:
  VYR_COMPONENT(MonsterListSpawner, Component, monsterListID);
  static inline Ref<MonsterListSpawner> instance;

  void Init();
  void EndSpawn() { SpawnMonsterListCo.Stop(); }
  int GetGoldPerMonster() const { return goldPerMonster; }

  int monsterListID = 0;  // authored for test mode; otherwise the defender row's
  int monsterUID = 100;
  int goldPerMonster = 0;

 private:
  void OnCreate() override { instance = this; }
  Routine WavesCo(std::vector<const MonsterSpawnListAttribute*> rows);

  RoutineHandle SpawnMonsterListCo;
};
