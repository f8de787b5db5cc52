// The lobby scene's controller: it starts the lobby, brings it in line with the player state and puts the deck on show.
#pragma once

#include <array>

#include "engine/scene/component.hpp"

class MainScene : public Component {
 public:
  VYR_COMPONENT(MainScene, Component);
  static inline Ref<MainScene> instance;

  void RefreshInfo();
  // Reports the quests that the player's state has fulfilled, and keeps watch for the next day.
  void CheckQuest();

  // Replaces the models on the stands by those of this deck.
  void LoadHero(const std::vector<int64_t>& stageHeroUIDs);
  void Destroy3dMesh();

  std::array<Ref<Node>, 3> heroSpawnPoints;
  Ref<Node> initPos;  // the stands' parent
  std::vector<Ref<Node>> tempHero3DMeshs;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnCloseRequested();

  Routine StartCo();
  Routine LoadHeroCo(std::vector<int64_t> stageHeroUIDs);
  static Routine RefreshDayQuestResetCo();

  RoutineHandle LoadHeroCo_;
  RoutineHandle RefreshDayQuestResetCo_;
};
