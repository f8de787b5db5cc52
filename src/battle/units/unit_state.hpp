// The states of a unit, and its reasons to walk.
#pragma once

#include "base/enum.hpp"

VYR_ENUM(UnitState, int, None, Idle, RunAway, MoveAttack, MoveToPoint, Chase, DodgeJump, Attack, OnDamage, Freeze, Die)
VYR_ENUM(MoveKind, int, Touch, HeroInit, Dodge, AI, NextArea, Manual, EatItem)
