// The points of a fight area that each put one monster into the battle.
#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"

// A drawable on the same node is its marker.
class MonsterSpawnPoint : public Component {
 public:
  VYR_COMPONENT(MonsterSpawnPoint, Component, monsterID, monsterName, isBoss);

  void SetMonsterIcon(const Sprite& sprite, int monserID);

  int monsterID = 0;
  std::string monsterName;  // only a note for whoever lays the map out
  bool isBoss = false;
};

class MonsterSpawner : public MonsterSpawnPoint {
 public:
  VYR_COMPONENT(MonsterSpawner, MonsterSpawnPoint);
  static inline int monsterUID = 100;

  void SpawnMonster();
};

class MonsterSpawnerDelay : public MonsterSpawnPoint {
 public:
  VYR_COMPONENT(MonsterSpawnerDelay, MonsterSpawnPoint, delaySpawnTime);
  static inline int monsterUID = 200;

  void SpawnMonster() { Start(SpawnMonsterCo()); }

  float delaySpawnTime = 0;

 private:
  Routine SpawnMonsterCo();
};
