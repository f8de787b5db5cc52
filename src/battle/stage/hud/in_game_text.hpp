// The pooled numbers and words that pop up over units.
#pragma once

#include "battle/units/in_game_text_type.hpp"
#include "engine/scene/component.hpp"

class Animator;
class Label;

// Plays its clip, and goes back to its pool a while after it was last used.
class FloatingText : public Component {
 protected:
  void Float(const std::string& text, const char* poolName, float seconds);

  Child<Label> label{this, "Tr/Text"};

 private:
  Routine DelayDestroyCo(const char* poolName, float seconds);

  Child<Animator> myAnimation{this, ""};
  RoutineHandle _DelayDestroyCo;
};

class InGameText : public FloatingText {
 public:
  VYR_COMPONENT(InGameText, Component);
  using TextType = InGameTextType;

  // `team` is the tag of the unit that was hit or healed.
  void Init(const std::string& text, std::string_view team, TextType textType, float distroyTime, bool isCritical);

 private:
  Child<> criticalGo{this, "Tr/Text/Critical"};
  Child<> dodgeGo{this, "Tr/Text/Dodge"};
};

class InGameBonusText : public FloatingText {
 public:
  VYR_COMPONENT(InGameBonusText, Component);

  void Init(const std::string& text, float distroyTime);
};
