// How the player steers the selected hero; the value of the preference "controlMode".
#pragma once

#include "base/enum.hpp"

VYR_ENUM(ControlMode, int32_t, JoyPad, Touch)
