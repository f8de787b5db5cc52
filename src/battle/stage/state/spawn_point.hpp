// The markers of an arena's spawn points, which only whoever lays the map out gets to see.
#pragma once

#include "engine/scene/component.hpp"

class SpawnPoint : public Component {
 public:
  VYR_COMPONENT(SpawnPoint, Component);
  static inline Ref<SpawnPoint> instance;

  std::array<Ref<Node>, 4> arenaMyTeamSPs;
  std::array<Ref<Node>, 4> arenaEnemyTeamSP;

 private:
  void OnCreate() override;
};
