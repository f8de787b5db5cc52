// The intro of a battle: a title card or, in an arena, the call to fight.
#pragma once

#include <optional>

#include "engine/scene/component.hpp"

class Label;

class StageInitDirection : public Component {
 public:
  VYR_COMPONENT(StageInitDirection, Component, SetInstance);
  static inline Ref<StageInitDirection> instance;

  void SetInstance() { instance = this; }
  // Ends with the intro hidden.
  Routine DirectionCo();
  // The card shows through the wait overlay, but the pause menu and what it opens stand in front of it.
  void StandBehindTheHud(bool isBehind);

 private:
  Routine StageDirectionCo();
  Routine ArenaDirectionCo();

  Child<Label> stageName{this, "StageName"};
  Child<Label> stageNumber{this, "StageNumber"};
  RoutineHandle direction;
  std::optional<int> authoredOrder;
};
