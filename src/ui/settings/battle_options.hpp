// How the settings window tells a running battle of a change. The window stores the preferences itself.
#pragma once

#include "base/signal.hpp"
#include "content/control_mode.hpp"

namespace BattleOptions {

inline Signal<ControlMode> controlModeChosen;
inline Signal<float> joypadSized, joypadMovedX, joypadMovedY, skillButtonsSized;
// The window has closed: the selected hero takes the speed of its control mode.
inline Signal<> closed;

// Leaves a battle, if there is one, standing still for a help card, or lets it go on.
inline Signal<float> timeScaleWanted;

}  // namespace BattleOptions
