// The shared helpers that only a battle needs: hit rolls, runes, drops and the battle's last moments.
#pragma once

#include "battle/units/attack_table.hpp"
#include "engine/time/routine.hpp"
#include "wire/definition/items.hpp"

namespace GlobalMethod {

// Rolls a hit into the record, and returns the record.
AttackAttributePtr CurrentDamage(AttackAttributePtr attackAttribute);
float GetRuneRuneAttackDamageFactor(Definition::RuneType attackerRuneType, Definition::RuneType defenderRuneType);
Definition::RuneDamageType GetRuneDamageType(Definition::RuneType attackerRuneType,
                                             Definition::RuneType defenderRuneType);

// By the missile component on the template.
Definition::MissileType ReturnMissileType(const Template& effectObject);
// Absent when the body lacks the anchor.
Ref<Node> ToEffectPosition(Node& body, ParentTransform anchor, const std::string& etcAddress);

void SpawnDropItem(Vec3 spawnPosition);
void SpawnSoulStoneDropItem(Vec3 spawnPosition, int soulStoneID);
void SpawnNavigationArrow(Ref<Node> targetTr);

// Stops the routines of the helpers' host, and every tween.
void StopTimer();
// Slows the battle down, and lets it recover.
Routine SlowMotionCo();
// Opens the result after a slow motion.
Routine ResultOpenCo(bool isSuccess);

}  // namespace GlobalMethod
