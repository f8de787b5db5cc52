// Where the heroes that choose a skill's spot for themselves put it.
#pragma once

#include "engine/math/math.hpp"

class MonsterFSM;

// Aims the unit's coming attack at the ground, and returns the point so far toward its enemy, or ahead without one.
Vec3 AimAtGroundAhead(MonsterFSM& unit, float distance);
