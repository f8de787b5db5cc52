// The world map's way into today's dungeon.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "wire/definition/modes.hpp"

struct StageAttribute;

class DayOfWeekDungeonButton : public Component {
 public:
  VYR_COMPONENT(DayOfWeekDungeonButton, Component, MessageOpen);
  static inline Ref<DayOfWeekDungeonButton> instance;

  // Without a dungeon for today it keeps the last one, and hides when there never was one.
  void Init(Definition::Difficulty difficulty);
  void MessageOpen();

  const StageAttribute* stageAttribute = nullptr;

 private:
  void OnAttach() override;
  void FollowDay();

  Child<Label> titleText{this, "TitleText"};
  Child<Image> buttonImage{this, ""};
};
