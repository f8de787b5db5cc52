// Questions about the kind of battle that is being fought.
#pragma once

#include "ui/tutorial_runner.hpp"
#include "wire/definition/modes.hpp"

constexpr bool IsArenaMode(Definition::Mode mode) {
  return mode == Definition::Mode::Arena || mode == Definition::Mode::EliteArena;
}

// The tutorial's first battles have no clock and no menus.
inline bool IsTutorialBattle() { return TutorialRunner::instance && TutorialRunner::instance->step <= 1; }
