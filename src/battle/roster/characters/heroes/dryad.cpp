/*
 * Hides the ball in the hand while it is thrown, and picks a scattered spot for the third skill.
 * `Init` looks up the ball, and `OverideAttack` starts no routine without it, so the routines use
 * it unchecked.
 */
#include "battle/roster/characters/heroes/dryad.hpp"

#include "battle/roster/characters/cast_point.hpp"
#include "battle/units/monster_attack.hpp"
#include "engine/render/particles.hpp"
#include "engine/time/random.hpp"

namespace {

// The bases keep only a span of this table, so it must have static storage. At half charge
// `BigSphere` has size 2 + 5.5 * 0.5 = 4.75.
constexpr ChargeGrowth life[]{{"Ring1", 2, 4}, {"Ring2", 1.5f, 4}, {"BigSphere", 2, 5.5f}, {"LifeShield", 0.4f, 0.55f}};

float Scatter() {
  constexpr float least = 0.5f, most = 2;
  const float sign = Random::Range(0, 2) == 0 ? -1 : 1;
  return sign * Random::Range(least, most);
}

}  // namespace

void Dryad::Init() {
  MonsterFSM::Init();
  ballEffectGo = node().Search(ballEffectName);
  if (ballEffectGo) ballPaticles = ballEffectGo->GetAllBelow<Particles>();
}

void Dryad::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM>, Vec3) {
  constexpr float afterClip = 0.1f;
  if (!ballEffectGo || used->attackAttributes.empty()) return;
  const float throwTime = used->attackAttributes.front()->delayEffectTime;
  const float clipTime = ClipLength(used->clipName);
  // With a throw at 0.4 in a clip of 1.0, the hand is empty for the last 0.6. The energy ball has
  // no such wait: its hand would be empty for 0.7 from the start.
  if (used->attackIndex == AttackIndex::DefaultAttack) Restart(_DefaultAttackCo, DefaultAttackCo(throwTime, clipTime));
  if (used->attackIndex == AttackIndex::Skill1Attack)
    Restart(_EnergyBallCo, EnergyBallCo(clipTime - throwTime + afterClip));
}

Routine Dryad::DefaultAttackCo(float throwTime, float clipTime) {
  co_await Seconds(throwTime);
  co_await EmptyHandCo(clipTime - throwTime);
}

Routine Dryad::EnergyBallCo(float emptySeconds) {
  for (const auto& particles : ballPaticles) particles->startSize = 1;
  co_await EmptyHandCo(emptySeconds);
}

Routine Dryad::EmptyHandCo(float seconds) {
  ballEffectGo->Hide();
  co_await Seconds(seconds);
  ballEffectGo->Show();
}

Vec3 Dryad::ChangeUseSkillPosition(AttackIndex index) {
  const Vec3 stored = MonsterFSM::ChangeUseSkillPosition(index);
  if (index != AttackIndex::Skill3Attack) return stored;
  const Vec3 offset{Scatter(), 0, Scatter()};
  // This call also switches the unit to ground targeting, so it must stay behind the test for the
  // third skill. A range of 8 aims 4 ahead, then shifts x and z by 0.5 to 2 either way.
  return AimAtGroundAhead(*this, monsterAttack->Case(index)->attackableRange / 2) + offset;
}

DryadAttackChargeEffect::DryadAttackChargeEffect() : GrowingChargeEffect(life, Vec3(0)) {}

DryadAttack3Missile::DryadAttack3Missile() : ChargedMissile(life) {}
