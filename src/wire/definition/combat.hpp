// The stats and the kinds of damage, buffs and missiles.
#pragma once

#include "base/enum.hpp"

namespace Definition {

// The codec sends an enum as its integer, and the names count up from None = 0 to SpRegen = 17. A
// name put in the middle would shift those after it, and the two ends of a connection would
// disagree unless both were rebuilt. The same holds for the enums below.
VYR_ENUM(Stat, int32_t, None, Attack, PhysicalAttack, MagicalAttack, PhysicalDefense, MagicalDefense,
         PhysicalPenetration, MagicalPenetration, CriticalRate, CriticalPower, MaxHp, HpRegen, Speed, Dodge, HpDrain,
         StiffResistance, MaxSp, SpRegen)
VYR_ENUM(BuffType, int32_t, None, Attack, Defense)
VYR_ENUM(SkillType, int32_t, None, IncreaseAttack, IncreasePhyAttack, IncreaseMagAttack, IncreaseDefence,
         IncreasePhyDefence, IncreaseMagDefence, AddDodgeRate, AddCriticalRate, IncreaseCriticdamage, IncreaseHP)
VYR_ENUM(DamageType, int32_t, Physical, Magical, Etc)
VYR_ENUM(DamageCalculationType, int32_t, AddStat, Fix)
VYR_ENUM(RuneDamageType, int32_t, None, WaterToFire, WaterToNature, WaterToWater, FireToWater, FireToNature, FireToFire,
         NatureToFire, NatureToWater, NatureToNature)
VYR_ENUM(MissileType, int32_t, None, Linear, SplashLinear, Pierce, Meteo, Arc, SummonAtGround, Follow, FollowChain,
         SplashFollow, Magic, SplashToGround, PierceDot, LinearThenFollow)

inline constexpr int HERO_DEFENSE_CONSTANT = 100;
inline constexpr int HERO_DEFAULT_MAXSP = 100;
// A float that only comes near 3.1, so a test for equality with the double 3.1 would fail.
inline constexpr float MIN_ADDICTION_TIME = 3.1f;

}  // namespace Definition
