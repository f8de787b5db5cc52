// How a skill is aimed and used.
#pragma once

#include "base/enum.hpp"

VYR_ENUM(SkillUseKind, int32_t, Target, Immediately, PointArea, MoveToPoint, NextAttack, Passive, PointAreaCharge)
