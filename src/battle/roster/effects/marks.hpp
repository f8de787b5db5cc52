// The rings on the ground under the selected hero and its target.
#pragma once

#include "engine/scene/component.hpp"

class AttackTargetIcon : public Component {
 public:
  VYR_COMPONENT(AttackTargetIcon, Component);

  static inline Ref<AttackTargetIcon> instance;

  void Init(Node& hero);

 private:
  void OnCreate() override { instance = this; }
};

// There is one at a time: a new mark destroys the one before it.
class CharacterSelectedMark : public Component {
 public:
  VYR_COMPONENT(CharacterSelectedMark, Component, FuncDestroy);

  static inline Ref<CharacterSelectedMark> instance;
  static inline Ref<CharacterSelectedMark> previousMark;

  void Init(Node& unit);
  void FuncDestroy() { node().Destroy(); }
};
