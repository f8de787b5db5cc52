// The two markers that guide the player over the world map.
#pragma once

#include "engine/scene/component.hpp"
#include "wire/definition/modes.hpp"

// Stands on the stage after the one that was cleared last.
class MapNewIcon : public Component {
 public:
  VYR_COMPONENT(MapNewIcon, Component);
  static inline Ref<MapNewIcon> instance;

  // False, and hidden, while some stage has been entered but not cleared.
  bool Init();
  static Definition::Difficulty GetNewStageDifficulty();

 private:
  void OnAttach() override { instance = this; }
};

// Stands on the stage that was opened last.
class MapSelectArrow : public Component {
 public:
  VYR_COMPONENT(MapSelectArrow, Component);
  static inline Ref<MapSelectArrow> instance;

  void Init(int selectStageID);

 private:
  void OnAttach() override { instance = this; }
};
