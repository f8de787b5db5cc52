// The stream of monsters that defends a guild war tile.
#pragma once

#include "engine/scene/component.hpp"

struct MonsterSpawnListAttribute;

class GwMonsterSpawner : public Component {
 public:
  using Rows = std::vector<const MonsterSpawnListAttribute*>;
  VYR_COMPONENT(GwMonsterSpawner, Component, monsterListID);
  static inline Ref<GwMonsterSpawner> instance;

  void Init();
  // Places the first five rows, or as many as there are rows and points, and takes them off the list.
  void InitMonsterList(Rows& spawnMonsterList);
  void EndSpawn() { SpawnMonsterListCo.Stop(); }

  int monsterListID = 0;  // authored for test mode; otherwise the tile's
  int monsterUID = 100;
  std::vector<Ref<Node>> spawnPointList;
  RoutineHandle SpawnMonsterListCo;

 private:
  void OnCreate() override;
  Routine ReinforceCo(Rows rows);
};
