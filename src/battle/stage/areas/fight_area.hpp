// One stretch of a map, with its spawners and the gate to the next. Their nodes are "FightArea1", "FightArea2"...
#pragma once

#include "engine/scene/component.hpp"
#include "wire/definition/modes.hpp"

class NextAreaGate;

class FightArea : public Component {
 public:
  VYR_NESTED_ENUM(MapSize, int, None, Size2, Size3, Size4)
  VYR_COMPONENT(FightArea, Component, groundMode, nextFightArea, mapSize, mapSize2Pos, mapSize3Pos, mapSize4Pos,
                mapSize2Scale, mapSize3Scale, mapSize4Scale, mapSize2GatePos, mapSize3GatePos, mapSize4GatePos);
  static inline Ref<FightArea> startFightArea;

  // The one that is being fought in; absent outside a battle.
  static Ref<FightArea> Current();

  // The local position of a hero's spawn point in this area's formation.
  Vec3 SetHeroStartPosition(int index) const;
  Routine LoadAssetBundle();
  void SpawnMonsters();
  bool IsClearArea() const;
  // Opens the gate of a clear area. False when the area is clear and the last.
  bool CheckGoToNextArea();
  void MoveNextArea();

  // For laying maps out.
  void ChangeMapSize(int size);
  void FindNextArea();
  bool FindBossTrigger() const;

  Definition::Mode groundMode = Definition::Mode::Stage;  // chooses the formation
  Ref<FightArea> nextFightArea;
  MapSize mapSize = MapSize::None;
  int mapNumber = 0;
  std::vector<Ref<Node>> HeroSpawnPoints;
  Ref<NextAreaGate> nextAreaGate;

 private:
  void OnCreate() override;
  std::vector<int> MonsterIdsToLoad() const;
  void StartModeSpawner();
  Routine MoveNextAreaCo();

  bool isLeft = false;

  // Where the right-hand wall and the gate stand for each size.
  Vec3 mapSize2Pos{10, -1, 0}, mapSize3Pos{18, -1, 0}, mapSize4Pos{25, -1, 0};
  Vec3 mapSize2Scale{26, 2, 20}, mapSize3Scale{15.5f, 2, 20}, mapSize4Scale{7, 2, 20};
  Vec3 mapSize2GatePos{-2.5f, 0, 0}, mapSize3GatePos{10.75f, 0, 0}, mapSize4GatePos{22, 0, 0};
};
