// The vocabulary of attacks.
#pragma once

#include "base/enum.hpp"
#include "content/skill_use_kind.hpp"

VYR_ENUM(AttackIndex, int, None = -1, DefaultAttack, Skill1Attack, Skill2Attack, Skill3Attack, Skill4Attack,
         Skill5Attack, Skill6Attack, Skill7Attack)

// The place of a case in the attack table and in the design row's lists.
constexpr int SlotOf(AttackIndex index) { return static_cast<int>(index); }

VYR_ENUM(AttackType, int, None, DirectAttack, Missile, SummonMonster, AddStat, ShareBuff, TeamBuff, Passive, Custom)
VYR_ENUM(AttackTargetType, int, None, Enemy, MyTeam, Object, Ground)

// The side effect of a hit or a buff.
VYR_ENUM(FunctionType, int, Default, KnockBack, StunAttack, PushBack, Sleep, ChangeAppearance, DefenceDebuff,
         IntoxicatePoison, IntoxicateFire, IntoxicateFear, IntoxicateIceSlow, IntoxicateIceRigid, IntoxicateCritical,
         Provoke, PhysicalAttackBuff, MagicalAttackBuff, PhysicalDefenceBuff, MagicalDefenceBuff, ClearDebuff,
         HealObject, HealPotion, BlackHoll, FixPosition, ProtectShield, SharePhysicalDefence, ShareMagicalDefence,
         SharePhysicalAttack, ShareMagicalAttack, MakeSlave)

// Whom the automatic choice uses a case on: `Hero` spares bosses, and `Monster` spares heroes too.
VYR_ENUM(AttackRange, int, All, Hero, Monster)
VYR_ENUM(InitEffect, int, None, SkillEffect, BuffEffect, CustomEffect)
// Anchors on a body; `ETC` is a path given beside it.
VYR_ENUM(ParentTransform, int, None, ETC, RHand, LHand, HeadEffectTr, Head, Spine, Pelvis)
VYR_ENUM(InvokeTiming, int, toAttackableRange, mouseOverPosition)
VYR_ENUM(SpeedAttributeType, int, FixDistance, ToNearestEnemy, ToMouseOverPosition, FixTimeMousePosition)
VYR_ENUM(RangeDisplayEffectPosition, int, CurrentPosition, UseSkillPosition, NearestEnemyPosition)
