// Scatters a fight area's share of a mine run's minerals over its spawn points.
#pragma once

#include "base/ordered_map.hpp"
#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "wire/records/stages.hpp"

class MineralSpawner : public Component {
 public:
  VYR_COMPONENT(MineralSpawner, Component, mineralGo);

  void Init();
  void SpawnMineralList();
  // Distinct numbers from the range, in ascending order; fewer when the range has no more.
  static std::vector<int> SuffleRandom(int startNum, int endNum, int count);
  void SpawnObejct(const MsgStruct::Mineral& mineralInfo, Vec3 spawnPoint);
  void SetTestModeMineralList();

  int objectUID = 1000;
  OrderedMap<int, Vec3> spawnPointMap;
  std::vector<MsgStruct::Mineral> mineralList;
  Template mineralGo;

 private:
  void OnCreate() override;
  void TakeShare(const std::vector<MsgStruct::Mineral>& all);
};
