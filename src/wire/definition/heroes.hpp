// The kinds of heroes and the limits of their decks and growth.
#pragma once

#include "base/enum.hpp"

namespace Definition {

// A zeroed HeroType is None, but a zeroed ClassType is All, because that enum starts at -1:
// Warrior is 1 and Wizard is 3.
VYR_ENUM(HeroType, int32_t, None, Hero, Monster)
VYR_ENUM(ClassType, int32_t, None = -1, All, Warrior, Archer, Wizard)
VYR_ENUM(Gender, int32_t, None, Man, Woman)
VYR_ENUM(ReleaseType, int32_t, Release, UnRelease)

inline constexpr float HERO_SCALE = 1.15f;
inline constexpr float BOSS_SCALE = 1.3f;

// HERO_DEPLOY_MAX holds the same 3 on its own, so a change to one has to be made to both.
inline constexpr int MAX_HERO_DEPLOY_COUNT = 3;
inline constexpr int HERO_DEPLOY_MIN = 1;
inline constexpr int HERO_DEPLOY_MAX = 3;

inline constexpr int MAX_HERO_LEVEL = 50;
inline constexpr int MAX_HERO_SKILL_LEVEL = 50;
// Skill indices count from 1, so an array that starts at 0 needs the index less one.
inline constexpr int HERO_SKILL_INDEX_MIN = 1;
inline constexpr int HERO_SKILL_INDEX_MAX = 3;
inline constexpr int MAX_HERO_ENCHANT_LEVEL = 2;

}  // namespace Definition
