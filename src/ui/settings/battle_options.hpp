// How the settings window tells a running battle of a change.
#pragma once

#include "base/signal.hpp"
#include "content/control_mode.hpp"

namespace BattleOptions {

inline Signal<ControlMode> controlModeChosen;

// A size or place of the controls on screen, which the player sets with a slider.
struct Measure {
  float Stored() const;
  void Set(float value);

  const char* key;
  float usual;
  Signal<float> changed{};
};

inline Measure joypadSize{"UJoypadSize", 2.5f};
inline Measure joypadX{"UJoypadX", 6};
inline Measure joypadY{"UJoypadY", 10};
inline Measure skillButtonSize{"SkillButtonSize", 1};

// The window has closed: the selected hero takes the speed of its control mode.
inline Signal<> closed;

// Leaves a battle, if there is one, standing still for a help card, or lets it go on.
inline Signal<float> timeScaleWanted;

}  // namespace BattleOptions
