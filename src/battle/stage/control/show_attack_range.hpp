// The circle that shows how far a skill reaches.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/time/tween.hpp"

class MonsterFSM;

class ShowAttackRange : public Component {
 public:
  VYR_COMPONENT(ShowAttackRange, Component);
  static inline Ref<ShowAttackRange> instance;

  // With `isHide` the circle goes away by itself.
  void Init(int skillIndex, Ref<MonsterFSM> monsterFsm, bool isHide);
  // Also disarms the skill.
  void hideAll();

 private:
  void OnCreate() override;
  Routine FollowHeroCo(Ref<MonsterFSM> unit);
  void ResetCircle(float alpha);

  Child<> circle{this, "AttackRange"};
  Child<> showSprite{this, "AttackRange/ShowSprite"};
  RoutineHandle _FollowHeroCo;
};
